#pragma once

#include <chrono>
#include <cstdint>

namespace radever::platform {

/// The calendar and the stopwatch. Safe from any thread.
class Clock {
 public:
  /// The unit of the calendar: 100 nanoseconds.
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
  /// From 0001-01-01 to 1970-01-01.
  static constexpr Ticks UnixEpoch = std::chrono::days{719'162};

  virtual ~Clock() = default;

  /// The local date and time, counted from 0001-01-01 00:00. The player can set it, so it may jump either way.
  virtual Ticks LocalNow() const = 0;
  /// Local time minus UTC, now.
  virtual Ticks UtcOffset() const = 0;
  /// The same at a moment of universal time, which may lie across a change to or from summer time.
  virtual Ticks UtcOffsetAt(Ticks universal) const = 0;
  /// Real seconds since the game started; never goes back.
  virtual double Monotonic() const = 0;
};

}  // namespace radever::platform
