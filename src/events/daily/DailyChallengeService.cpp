/*
 * Keeps the record of days won and chests collected, in memory and in the preferences. Start loads
 * and tidies it, and each change writes the whole record back at once. Queries go through MonthOf
 * and DayOf, which answer for an unplayed month or day without adding an entry, so that asking
 * leaves the stored data as it was.
 */
#include "events/daily/DailyChallengeService.h"

#include <fmt/format.h>

#include "board/saves/IGameSaveService.h"
#include "framework/assets/IAssetService.h"
#include "framework/prefs/IPrefService.h"

namespace radever {
namespace {

constexpr int MonthsInYear = 12;

// March 2024 gives 202403. Later months have greater keys, so months can be compared as numbers.
int MonthKey(DateTime date) { return date.Year() * 100 + date.Month(); }
int DaysIn(DateTime month) { return DateTime::DaysInMonth(month.Year(), month.Month()); }
// Moves by the difference: from the 10th to day 14 it adds 4 days. The time of day is dropped.
DateTime WithDay(DateTime month, int day) { return month.Date().AddDays(day - month.Day()); }
bool Holds(const MonthData& month, ChestType chest) { return std::ranges::count(month.collected, chest) > 0; }

/// Without the months and days that no calendar has, and the months in which nothing was played.
IDailyChallengeService::Months Tidy(const IDailyChallengeService::Months& stored) {
  IDailyChallengeService::Months tidy;
  for (const auto& [key, month] : stored) {
    const DateTime first{key / 100, key % 100, 1};
    // A key is kept if the date made from it leads back to the same key.
    if (MonthKey(first) != key) continue;
    MonthData kept{.collected = month.collected};
    for (const auto& [day, data] : month.dayData) {
      if (day >= 1 && day <= DaysIn(first)) kept.dayData[day] = data;
    }
    // A month without a valid day is dropped together with its collected chests.
    if (!kept.dayData.empty()) tidy[key] = std::move(kept);
  }
  return tidy;
}

}  // namespace

void DailyChallengeService::Start() {
  // The medals below are numbered from 0, so January's is at index 0, as GetMedalSprite(int)
  // expects.
  months = Tidy(GetService<IPrefService>().GetObject<Months>(DailyChallengeDataKey));
  for (int i = 0; i < MonthsInYear; ++i) {
    medalSprites.push_back(
        GetService<IAssetService>().Load<Sprite>(fmt::format("Assets/Radever/Textures/Medal/{}.png", i)));
  }
}

int DailyChallengeService::DaysInSelectedMonth() const { return DaysIn(currentDate.Value()); }

bool DailyChallengeService::CompleteDate(DateTime date) {
  // A day that already has a record keeps it; try_emplace adds one just where there is none.
  DayData& day = months[MonthKey(date)].dayData.try_emplace(date.Day(), DayData{.unlocked = true}).first->second;
  // The exchange yields the old flag, so the first win answers true and a replay false.
  const bool firstTimeWin = !std::exchange(day.completed, true);
  Save();
  return firstTimeWin;
}

void DailyChallengeService::CollectChest(DateTime date, ChestType chestType) {
  // Collecting a chest twice leaves one entry.
  if (MonthData& month = months[MonthKey(date)]; !Holds(month, chestType)) month.collected.push_back(chestType);
  Save();
}

bool DailyChallengeService::MonthCanShow(DateTime date) const {
  const DateTime today = DateTime::Today();
  // The oldest month shown is 1 - 12 = 11 months back. Comparing keys ignores the day, so both end
  // months count whole.
  return MonthKey(date) <= MonthKey(today) && MonthKey(date) >= MonthKey(today.AddMonths(1 - MonthsInYear));
}

bool DailyChallengeService::IsChestCollected(ChestType chestType) const {
  return Holds(MonthOf(currentDate.Value()), chestType);
}

int DailyChallengeService::GetFinishedDateCount(DateTime date) const {
  return static_cast<int>(std::ranges::count_if(MonthOf(date).dayData | std::views::values, &DayData::completed));
}

DateTime DailyChallengeService::GetClosestUnfinishedDate(DateTime date) const {
  if (!months.contains(MonthKey(date))) return date;
  // Looks forward first, then back from the same day. With the 10th to the 12th won and today the
  // 12th, the way forward stops at the locked 13th, and the way back finds the 9th if that is not
  // won.
  for (const int step : {1, -1}) {
    for (int day = date.Day(); day >= 1 && day <= DaysIn(date) && IsDayUnlocked(WithDay(date, day)); day += step) {
      if (!IsDayFinished(WithDay(date, day))) return WithDay(date, day);
    }
  }
  return date;
}

DateTime DailyChallengeService::GetLastDateUnlocked(DateTime date) const {
  return std::min(WithDay(date, DaysIn(date)), DateTime::Today());
}

std::optional<DateTime> DailyChallengeService::HasSaveThisMonth(DateTime date) const {
  const auto save = GetService<IGameSaveService>().HasDailyChallengeSave();
  if (!save || MonthKey(save->dailyDate) != MonthKey(date)) return std::nullopt;
  return save->dailyDate;
}

IDailyChallengeService::MonthMedal DailyChallengeService::GetMedalSprite(DateTime selectedDate) const {
  return {.sprite = GetMedalSprite(selectedDate.Month()), .completed = Holds(MonthOf(selectedDate), ChestType::Gold)};
}

OrderedMap<int, std::vector<int>> DailyChallengeService::GetMedalInfo() const {
  OrderedMap<int, std::vector<int>> medalInfo;
  for (const auto& [key, month] : months) {
    // The year's entry is made here, so a year without a gold chest does not appear.
    if (Holds(month, ChestType::Gold)) medalInfo[key / 100].push_back(key % 100);
  }
  return medalInfo;
}

void DailyChallengeService::ApplyOnlineSave(Months given) {
  // Replaces the whole record; nothing of the old one is merged in.
  months = std::move(given);
  Save();
}

const MonthData& DailyChallengeService::MonthOf(DateTime date) const {
  // Static, because a reference to it is returned.
  static const MonthData unplayed;
  const auto found = months.find(MonthKey(date));
  return found != months.end() ? found->second : unplayed;
}

DayData DailyChallengeService::DayOf(DateTime date) const {
  const auto& days = MonthOf(date).dayData;
  return days.contains(date.Day()) ? days.at(date.Day()) : DayData{};
}

void DailyChallengeService::Save() const { GetService<IPrefService>().SetObject(DailyChallengeDataKey, months); }

}  // namespace radever
