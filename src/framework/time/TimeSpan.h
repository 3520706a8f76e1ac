#pragma once

#include <chrono>
#include <compare>
#include <cstdint>

namespace radever {

/// A signed length of time in ticks of 100 nanoseconds. Any std::chrono duration converts to it (`now + 3h`).
/// Arithmetic saturates, so an absurd stored value gives an absurd span rather than an overflow.
class TimeSpan {
 public:
  static constexpr std::int64_t TicksPerSecond = 10'000'000;
  static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;
  using Duration = std::chrono::duration<std::int64_t, std::ratio<1, TicksPerSecond>>;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}
  template <class Rep, class Period>
  constexpr TimeSpan(std::chrono::duration<Rep, Period> duration)
      : ticks(std::chrono::duration_cast<Duration>(duration).count()) {}

  static TimeSpan FromDays(double days) { return FromUnits(days, TicksPerDay); }
  static TimeSpan FromHours(double hours) { return FromUnits(hours, TicksPerHour); }
  static TimeSpan FromMinutes(double minutes) { return FromUnits(minutes, TicksPerMinute); }
  static TimeSpan FromSeconds(double seconds) { return FromUnits(seconds, TicksPerSecond); }

  constexpr std::int64_t Ticks() const { return ticks; }

  /// The components, truncated towards zero: all are negative in a negative span.
  constexpr int Days() const { return static_cast<int>(ticks / TicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }

  constexpr double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }

  friend TimeSpan operator+(TimeSpan a, TimeSpan b);
  friend TimeSpan operator-(TimeSpan a, TimeSpan b);
  TimeSpan operator-() const { return TimeSpan{} - *this; }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  static TimeSpan FromUnits(double count, std::int64_t ticksPerUnit);

  std::int64_t ticks = 0;
};

}  // namespace radever
