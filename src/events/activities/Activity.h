#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/Signal.h"
#include "engine/task/Task.h"
#include "framework/locator/ICanGetLocator.h"
#include "framework/time/DateTime.h"

namespace radever {

class IActivityService;

/// An opening period that returns every week.
struct DayPeriod {
  DayOfWeek startDay = DayOfWeek::Sunday;
  int durationHours = 0;

  /// The latest midnight, not after `now`, that began that weekday.
  DateTime StartDate(DateTime now) const;
  DateTime EndDate(DateTime now) const { return StartDate(now).AddHours(durationHours); }
};

/// An event that the player may join while it is open, and that pays out when the participation has run out.
class Activity : public virtual Tracked, public virtual ICanGetLocator {
 public:
  /// As the duration: the participation ends with the opening period.
  static constexpr std::int64_t UntilPeriodEnds = -1;
  /// As the remaining time: there is nothing to count down.
  static constexpr TimeSpan NoCountdown{std::numeric_limits<std::int64_t>::min()};

  /// Names it in the store and the log.
  virtual std::string Name() const = 0;
  virtual std::string Serialize() const = 0;
  /// Throws `JsonError`, and may then be half changed.
  virtual void Deserialize(std::string_view text) = 0;

  virtual void OnRegister(IActivityService& service, DayPeriod period, std::int64_t duration);
  /// The reward flow.
  virtual Task<> CollectTask() = 0;
  virtual void OnReset();

  /// Catches up with the clock and saves. Only this opens a new period.
  void Refresh();
  /// False when the clock was set back behind the join or the opening.
  bool CheckLegal() const;
  /// These two answer the time that remains.
  std::optional<TimeSpan> IsInActivityTime(DateTime now) const;
  std::optional<TimeSpan> IsParticipating(DateTime now) const;
  /// Does nothing outside the opening period.
  void Join();
  void OnTick(DateTime now);

  /// Listeners hear the remaining time at once and every second.
  void Register(Handler<TimeSpan> listener);
  void UnRegister(const Handler<TimeSpan>& listener) { OnRemainTimeChange.Remove(listener); }

  void JsonFields(auto& json) {
    json("participated", participated)("startTime", startTime)("endTime", endTime)("participateTime", participateTime);
    json("participateEndTime", participateEndTime)("canTryCollect", canTryCollect);
  }

  bool participated = false;
  /// In ticks; 0 before they are first worked out.
  std::int64_t startTime = 0, endTime = 0, participateTime = 0, participateEndTime = 0;
  /// The participation has ended and its reward flow is due.
  bool canTryCollect = false;

 protected:
  virtual void RefreshPeriod(DateTime now);
  virtual void OnJoin() {}
  void Save() const;

 private:
  DayPeriod period;
  IActivityService* service = nullptr;
  std::int64_t duration = UntilPeriodEnds;
  Signal<TimeSpan> OnRemainTimeChange;
};

}  // namespace radever
