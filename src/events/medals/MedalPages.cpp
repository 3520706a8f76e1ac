/*
 * Fills the two medal pages. The tour page copies the weeks with a medal into a sorted list and
 * acts as its scroller's delegate, which builds a row when asked for a cell. The daily page
 * instead creates its headings and medals all at once, running a y coordinate down the container.
 */
#include "events/medals/MedalPages.h"

#include <fmt/format.h>

#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "events/daily/IDailyChallengeService.h"
#include "events/tour/ITreasureTourAssetService.h"
#include "events/tour/ITreasureTourService.h"
#include "events/tour/weeks/TreasureTourMedalWeekItem.h"
#include "player/localization/ILocalizationService.h"

namespace radever {
namespace {

// The month medals' page, from centre to centre.
constexpr int Columns = 3;
constexpr float ColumnPitch = 321.5f;
constexpr float RowPitch = 421;
constexpr float TopToYear = 85;
constexpr float YearToRow = 223;
constexpr float RowToYear = 300;

}  // namespace

void TreasureTourMedalPage::SetActive(bool active) {
  GetNode().SetActive(active);
  weekMedalCounts.clear();
  if (!active) {
    infiniteScroller->SetDelegate(nullptr);
    infiniteScroller->ClearAll();
    return;
  }

  for (const auto& [week, times] : GetService<ITreasureTourService>().MedalCountDict()) {
    // A week's entry holds 0 for each medal not yet taken, so {0, 0, 0} is left out while a single
    // positive time keeps the week.
    if (std::ranges::any_of(times, [](std::int64_t time) { return time > 0; }))
      weekMedalCounts.emplace_back(week, times);
  }
  std::ranges::sort(weekMedalCounts, std::greater{});
  goEmpty->SetActive(weekMedalCounts.empty());
  if (weekMedalCounts.empty()) return;
  infiniteScroller->SetDelegate(this);
  infiniteScroller->ReloadData();
}

void TreasureTourMedalPage::UnloadAllBundles() {
  // The rows go first, since they may still show the sprites disposed below.
  infiniteScroller->ClearAll();
  auto& cache = GetService<ITreasureTourAssetService>().Cache();
  for (const auto& [week, assets] : cache) {
    if (assets) assets->Dispose();
  }
  cache.clear();
}

IInfiniteScrollerCellView* TreasureTourMedalPage::GetCellView(InfiniteScroller& list, int dataIndex, int) {
  const auto& [week, times] = weekMedalCounts.at(dataIndex);
  auto* row = list.GetCellView<TreasureTourMedalWeekItem>(treasureTourMedalWeekItemTemplate);
  row->Init(week, times);
  return row;
}

void DailyChallengeMedalItem::Init(std::string medalName, Sprite sprite) {
  txt->SetText(std::move(medalName));
  image->SetSprite(std::move(sprite));
}

void YearText::Init(int year) { txt->SetText(std::to_string(year)); }

void DailyChallengeMedalPage::OnEnable() {
  const auto medalInfo = GetService<IDailyChallengeService>().GetMedalInfo();
  years.assign(medalInfo.begin(), medalInfo.end());
  std::ranges::sort(years, std::greater{});
  DrawMedals();
}

// The old children must go at once: the loop waits for the count to reach zero, which a deferred
// destruction would not bring about.
void DailyChallengeMedalPage::DrawMedals() {
  while (medalContainer->ChildCount() > 0) medalContainer->Child(0).DestroyNow();
  goEmpty->SetActive(years.empty());

  // Runs downward from the container's top edge, where both templates are anchored, so it stays
  // negative.
  float y = -TopToYear;
  for (auto& [year, months] : years) {
    auto& heading = Instantiate<YearText>(txtTemplate, medalContainer);
    heading.Init(year);
    heading.GetNode().SetAnchoredPosition({0, y});
    y -= YearToRow;

    std::ranges::sort(months);
    for (int i = 0; i < std::ssize(months); ++i) {
      // Steps down before the 4th, 7th and 10th medal rather than after the 3rd, so a full last
      // row adds no empty one. The columns fall at x = -321.5, 0 and 321.5.
      if (i > 0 && i % Columns == 0) y -= RowPitch;
      AddMedal(months[i], {(i % Columns - 1) * ColumnPitch, y});
    }
    y -= RowToYear;
  }
  // The final y negated is the content height: one year of four months goes -85, -308, -729,
  // -1029, giving 1029.
  medalContainer->SetSize({medalContainer->Size().x, -y});
}

void DailyChallengeMedalPage::AddMedal(int month, Vec2 position) {
  auto& medal = Instantiate<DailyChallengeMedalItem>(dailyChallengeMedalTemplate, medalContainer);
  medal.Init(GetService<ILocalizationService>().Get(fmt::format("month_{}", month)),
             GetService<IDailyChallengeService>().GetMedalSprite(month));
  medal.GetNode().SetAnchoredPosition(position);
}

}  // namespace radever
