/*
 * Turns the pages of the calendar and keeps the rest of the screen in step with them. Init lists
 * the months and jumps to one; an arrow jumps too, and a flick snaps. All three end in
 * OnScrollerSnapped, which writes the page's preferred day to the service's CurrentDate and then
 * refreshes the arrows, chests and medal from it.
 */
#include "events/daily/DailyChallengeCalendar.h"

#include "engine/toolkit/Button.h"
#include "engine/toolkit/CanvasGroup.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Layout.h"
#include "engine/toolkit/Text.h"
#include "events/daily/DailyChallengeMonthItem.h"
#include "events/daily/DailyChestBar.h"
#include "platform/Log.h"
#include "ui/panels/IUIService.h"
#include "ui/scroller/FlickSnap.h"

namespace radever {
namespace {

// Both the input lock and the turn last this long, so a second tap cannot start a turn during the
// first.
constexpr int StepMilliseconds = 200;
constexpr Color UnearnedTint{0.5f, 0.5f, 0.5f, 1};

// TurnTo looks months up by equality, so a date must lose its day and time before it is compared.
DateTime FirstOf(DateTime month) { return {month.Year(), month.Month(), 1}; }

void Offer(Button& arrow, bool offered) {
  arrow.SetInteractable(offered);
  arrow.GetNode().Require<CanvasGroup>().SetAlpha(offered ? 1 : 0.35f);
}

}  // namespace

void DailyChallengeCalendar::OnCreate() {
  // The title follows the property and not the pages, so it is right whoever sets the date.
  daily.CurrentDate().Register(this, &DailyChallengeCalendar::OnCurrentDateChange);
  btnPrev->onClick.Add(this, [this] { Step(-1); });
  btnNext->onClick.Add(this, [this] { Step(1); });
  scroller->GetNode().Require<FlickSnap>().OnSnapComplete.Add(
      this, [this](IInfiniteScrollerCellView& cell) { OnScrollerSnapped(&cell); });
}

void DailyChallengeCalendar::Init() {
  const DateTime today = DateTime::Today();
  if (!daily.MonthCanShow(daily.CurrentDate().Value())) daily.CurrentDate().SetValue(today);
  // Read after the check above, which may have moved the selection to today.
  lastSelectedDate = daily.CurrentDate().Value();

  months.clear();
  // In March the list runs from last year's April at index 0 to March at index 11.
  for (int ago = MaxMonth - 1; ago >= 0; --ago) months.push_back(FirstOf(today).AddMonths(-ago));
  scroller->SetDelegate(this);
  scroller->ReloadData();
  TurnTo(lastSelectedDate, {});
}

IInfiniteScrollerCellView* DailyChallengeCalendar::GetCellView(InfiniteScroller& list, int dataIndex, int) {
  auto* page = list.GetCellView<DailyChallengeMonthItem>(monthTemplate);
  page->UpdateCalendar(months.at(dataIndex));
  return page;
}

void DailyChallengeCalendar::OnCurrentDateChange(const DateTime& date) {
  txtYearMonth->SetText(date.Format("MM/yyyy"));
}

void DailyChallengeCalendar::Step(int monthsAhead) {
  GetService<IUIService>().LockFor(StepMilliseconds).Forget();
  // A slow frame may cover the whole turn, and the page must be there when it ends.
  TurnTo(daily.CurrentDate().Value().AddMonths(monthsAhead),
         {.tweenType = TweenType::easeOutQuad, .tweenTime = StepMilliseconds / 1000.f, .forceCalculateRange = true});
}

void DailyChallengeCalendar::TurnTo(DateTime month, InfiniteScroller::Jump jump) {
  // A month that is not found gives index 12, which becomes 11, the current month.
  const int index = std::min<int>(std::ranges::find(months, FirstOf(month)) - months.begin(), MaxMonth - 1);
  // The view is looked up when the jump ends, since the page may not exist before. This replaces
  // any callback that the caller set.
  jump.jumpComplete = {this, [this, index] { OnScrollerSnapped(scroller->GetCellViewAtDataIndex(index)); }};
  scroller->JumpToDataIndex(index, std::move(jump));
}

void DailyChallengeCalendar::OnScrollerSnapped(IInfiniteScrollerCellView* cell) {
  const auto* page = dynamic_cast<DailyChallengeMonthItem*>(cell);
  if (!page) return Log::Error("CellView is null");
  daily.CurrentDate().SetValue(page->PreferDate());
  // The day's position is read next, and the grid must have placed the buttons by then.
  layout::RebuildNow(scroller->Container());
  UpdateOtherComponents(page->PreferDate(), page->GetDateItemPos(lastSelectedDate));
}

void DailyChallengeCalendar::UpdateOtherComponents(DateTime date, Vec3 playedDayPosition) {
  Offer(*btnPrev, daily.MonthCanShow(date.AddMonths(-1)));
  Offer(*btnNext, daily.MonthCanShow(date.AddMonths(1)));

  dailyChestBar->UpdateBar(daily.PlayAnim(), playedDayPosition).Forget();
  // Cleared once the bar has its copy of the flag, so that turning to another page does not
  // celebrate again.
  daily.SetPlayAnim(false);

  const auto [medal, earned] = daily.GetMedalSprite(date);
  imgIcon->SetSprite(medal);
  imgIcon->SetColor(earned ? Color::White() : UnearnedTint);
}

}  // namespace radever
