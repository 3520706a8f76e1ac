#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "framework/time/TimeSpan.h"

namespace radever {

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A calendar date and a time of day, counted in ticks of 100 nanoseconds since 0001-01-01 00:00.
/// It always lies in the years 1 to 9999: whatever would leave them stops at the first or the last moment, so no
/// stored number can make it fail. Comparing and subtracting look at the ticks alone, not at the kind.
class DateTime {
 public:
  static constexpr std::int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;

  constexpr DateTime() = default;
  constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
      : ticks(std::clamp<std::int64_t>(ticks, 0, MaxTicks)), kind(kind) {}
  /// A year, month or day out of its range is taken as the nearest valid one.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  /// The local time by the device's clock.
  static DateTime Now();
  static DateTime Today() { return Now().Date(); }
  static constexpr DateTime MinValue() { return {}; }
  static constexpr DateTime MaxValue() { return DateTime{MaxTicks}; }
  static int DaysInMonth(int year, int month);

  constexpr std::int64_t Ticks() const { return ticks; }
  constexpr DateTimeKind Kind() const { return kind; }
  int Year() const;
  int Month() const;
  int Day() const;
  /// 1 to 366.
  int DayOfYear() const;
  radever::DayOfWeek DayOfWeek() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  constexpr TimeSpan TimeOfDay() const { return TimeSpan{ticks % TimeSpan::TicksPerDay}; }
  /// The midnight that began this day.
  constexpr DateTime Date() const { return DateTime{ticks - TimeOfDay().Ticks(), kind}; }

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  /// Keeps the day of the month, or takes the last day of a shorter month.
  DateTime AddMonths(int months) const;

  /// The packed form: the kind in the two top bits, and below them the ticks, in universal time if the kind is local.
  std::int64_t ToBinary() const;
  static DateTime FromBinary(std::int64_t packed);

  /// ISO 8601 text that carries the kind: an offset for local time, "Z" for universal time, nothing otherwise.
  std::string ToIso8601() const;
  static std::optional<DateTime> FromIso8601(std::string_view text);

  /// Replaces each run of y, M, d, H, m or s by its number, padded to the length of the run: "yyyy-M-d", "MM/dd".
  std::string Format(std::string_view pattern) const;

  DateTime operator+(TimeSpan span) const { return DateTime{(TimeSpan{ticks} + span).Ticks(), kind}; }
  DateTime operator-(TimeSpan span) const { return DateTime{(TimeSpan{ticks} - span).Ticks(), kind}; }
  constexpr TimeSpan operator-(DateTime other) const { return TimeSpan{ticks - other.ticks}; }
  constexpr bool operator==(const DateTime& other) const { return ticks == other.ticks; }
  constexpr auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

 private:
  std::int64_t ticks = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;
};

}  // namespace radever
