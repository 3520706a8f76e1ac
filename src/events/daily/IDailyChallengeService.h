#pragma once

#include <optional>
#include <vector>

#include "engine/render/Sprite.h"
#include "events/daily/ChestType.h"
#include "framework/BindableProperty.h"
#include "framework/OrderedMap.h"
#include "framework/locator/IService.h"
#include "framework/time/DateTime.h"

namespace radever {

struct DayData {
  bool unlocked = false;
  bool completed = false;

  void JsonFields(auto& json) { json("unlocked", unlocked)("completed", completed); }
};

struct MonthData {
  std::vector<ChestType> collected;
  OrderedMap<int, DayData> dayData;  ///< By day of the month.

  void JsonFields(auto& json) { json("collected", collected)("dayData", dayData); }
};

/// The Daily Challenge's record: the days won and the chests collected, month by month.
class IDailyChallengeService : public virtual IService {
 public:
  /// By year × 100 + month.
  using Months = OrderedMap<int, MonthData>;

  struct MonthMedal {
    Sprite sprite;
    bool completed;
  };

  /// The day selected or being played.
  virtual BindableProperty<DateTime>& CurrentDate() = 0;
  /// The last win was its day's first, and the calendar has yet to celebrate it.
  virtual bool PlayAnim() const = 0;
  virtual void SetPlayAnim(bool play) = 0;
  virtual int DaysInSelectedMonth() const = 0;

  /// Whether the day was won for the first time.
  virtual bool CompleteDate(DateTime date) = 0;
  virtual void CollectChest(DateTime date, ChestType chestType) = 0;

  /// The calendar shows this month and the eleven before it.
  virtual bool MonthCanShow(DateTime date) const = 0;
  virtual bool IsDayUnlocked(DateTime date) const = 0;
  /// In the selected month.
  virtual bool IsChestCollected(ChestType chestType) const = 0;
  virtual int GetFinishedDateCount(DateTime date) const = 0;
  virtual bool IsDayFinished(DateTime date) const = 0;
  /// In the date's month: the date itself, else a later playable day, else an earlier one, else the date after all.
  virtual DateTime GetClosestUnfinishedDate(DateTime date) const = 0;
  virtual DateTime GetLastDateUnlocked(DateTime date) const = 0;
  /// The saved Daily game's date, if it lies in the date's month.
  virtual std::optional<DateTime> HasSaveThisMonth(DateTime date) const = 0;

  /// Months count from 1.
  virtual Sprite GetMedalSprite(int month) const = 0;
  virtual MonthMedal GetMedalSprite(DateTime selectedDate) const = 0;
  /// By year, the months whose medal was earned.
  virtual OrderedMap<int, std::vector<int>> GetMedalInfo() const = 0;

  virtual const Months& GetMonthsForOnlineSave() const = 0;
  virtual void ApplyOnlineSave(Months months) = 0;
};

}  // namespace radever
