/*
 * Fills a page of the calendar and draws its days. OnCreate makes 42 buttons once, and
 * UpdateCalendar gives them new dates whenever the page shows another month, then works out which
 * day the page would select. Each button takes its state from the service in InitUI; later changes
 * of selection redraw just the highlight and the number's colour.
 */
#include "events/daily/DailyChallengeMonthItem.h"

#include "engine/assets/Catalogue.h"
#include "engine/toolkit/CanvasGroup.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "events/daily/IDailyChallengeService.h"

namespace radever {

void DailyChallengeDayItem::Init(bool isVisible, DateTime date, BindableProperty<DateTime>& property) {
  // Set before the base class takes over, because InitUI reads it.
  visible = isVisible;
  BindablePropertyButton::Init(date, property);
}

std::optional<Vec3> DailyChallengeDayItem::TryGetPositionOfDate(DateTime date) const {
  // The hidden places carry real dates too, so the date alone would also match a blank at the edge
  // of the month.
  if (!visible || date != id) return std::nullopt;
  return GetNode().Position();
}

void DailyChallengeDayItem::InitUI(bool selected) {
  const auto& daily = GetService<IDailyChallengeService>();
  canSelect = daily.IsDayUnlocked(id);
  finished = daily.IsDayFinished(id);

  // A hidden day keeps its place in the grid; if it were deactivated, the days after it would move
  // up.
  cg->SetAlpha(visible ? 1 : 0);
  cg->SetInteractable(visible);
  cg->SetBlocksRaycasts(visible);
  GetNode().SetName(visible ? fmt::format("btnDay{}", id.Day()) : "NoDay");
  txtDay->SetText(std::to_string(id.Day()));
  imgTile->SetSprite(LoadSprite(!canSelect ? "day_locked" : finished ? "day_won" : "day_open"));
  goFinished->SetActive(canSelect && finished);
  DrawSelection(selected);
}

void DailyChallengeDayItem::UpdateUI(bool selected) {
  if (selected != lastSelected) DrawSelection(selected);
}

void DailyChallengeDayItem::DrawSelection(bool selected) {
  goSelected->SetActive(canSelect && selected);
  txtDay->SetColor(!canSelect ? colorLocked : selected ? colorSelected : colorUnlocked);
}

void DailyChallengeMonthItem::OnCreate() {
  for (int i = 0; i < Weeks * DaysInWeek; ++i) {
    dayItems.push_back(&Instantiate<DailyChallengeDayItem>(dayTemplate, &GetNode()));
  }
}

void DailyChallengeMonthItem::UpdateCalendar(DateTime monthDate) {
  auto& daily = GetService<IDailyChallengeService>();
  const DateTime first{monthDate.Year(), monthDate.Month(), 1};
  const int length = DateTime::DaysInMonth(first.Year(), first.Month());
  // For a month that begins on Wednesday (3) this is -2, so the fourth place gets day 1. The
  // latest start, Saturday, needs 6 + 31 = 37 of the 42 places.
  int day = 1 - static_cast<int>(first.DayOfWeek());
  for (DailyChallengeDayItem* item : dayItems) {
    const int nearest = std::clamp(day, 1, length);
    // A place is visible if clamping left its number alone. The blanks get the month's first or
    // last date.
    item->Init(nearest == day++, first.AddDays(nearest - 1), daily.CurrentDate());
  }
  preferDate = daily.GetClosestUnfinishedDate(daily.HasSaveThisMonth(first).value_or(daily.GetLastDateUnlocked(first)));
}

Vec3 DailyChallengeMonthItem::GetDateItemPos(DateTime date) const {
  for (const DailyChallengeDayItem* item : dayItems) {
    if (const auto position = item->TryGetPositionOfDate(date)) return *position;
  }
  return {};
}

}  // namespace radever
