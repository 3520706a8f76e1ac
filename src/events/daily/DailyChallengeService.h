/*
 * Implements the daily record's interface over one map of months, which the queries read and the
 * changes write and save. The selected date and the pending celebration are kept beside it and are
 * not part of what Save stores.
 */
#pragma once

#include "events/daily/IDailyChallengeService.h"

namespace radever {

class DailyChallengeService final : public AbstractService, public IDailyChallengeService {
 public:
  // Must run before a medal is asked for, since it loads the sprites.
  void Start() override;

  BindableProperty<DateTime>& CurrentDate() override { return currentDate; }
  bool PlayAnim() const override { return playAnim; }
  void SetPlayAnim(bool play) override { playAnim = play; }
  int DaysInSelectedMonth() const override;

  bool CompleteDate(DateTime date) override;
  void CollectChest(DateTime date, ChestType chestType) override;

  bool MonthCanShow(DateTime date) const override;
  // The time of day is dropped, so the whole of today counts as unlocked.
  bool IsDayUnlocked(DateTime date) const override { return date.Date() <= DateTime::Today(); }
  /// The day's stored flag, which decides nothing.
  bool IsDayAdUnlocked(DateTime date) const { return DayOf(date).unlocked; }
  bool IsChestCollected(ChestType chestType) const override;
  int GetFinishedDateCount(DateTime date) const override;
  bool IsDayFinished(DateTime date) const override { return DayOf(date).completed; }
  DateTime GetClosestUnfinishedDate(DateTime date) const override;
  DateTime GetLastDateUnlocked(DateTime date) const override;
  std::optional<DateTime> HasSaveThisMonth(DateTime date) const override;

  // Throws for a month outside 1 to 12.
  Sprite GetMedalSprite(int month) const override { return medalSprites.at(month - 1); }
  MonthMedal GetMedalSprite(DateTime selectedDate) const override;
  OrderedMap<int, std::vector<int>> GetMedalInfo() const override;

  // A reference to the live record, which later wins and chests change.
  const Months& GetMonthsForOnlineSave() const override { return months; }
  void ApplyOnlineSave(Months given) override;

 private:
  static constexpr std::string_view DailyChallengeDataKey = "DailyChallengeData";

  /// These two answer an empty record where there is none.
  const MonthData& MonthOf(DateTime date) const;
  DayData DayOf(DateTime date) const;
  void Save() const;

  // Today until something selects another day.
  BindableProperty<DateTime> currentDate{DateTime::Today()};
  bool playAnim = false;
  Months months;
  // By month from 0, one less than the month's number.
  std::vector<Sprite> medalSprites;
};

}  // namespace radever
