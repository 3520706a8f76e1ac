/*
 * Converts a tick count to calendar fields, a packed integer and text, and back. Fields are
 * computed on demand through std::chrono from the day count. The device's UTC offset matters just
 * for local values, when they are packed, unpacked or written as text. Parsing runs a Scanner over
 * the whole text and judges the outcome once, at the end.
 */
#include "framework/time/DateTime.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "platform/Clock.h"

namespace radever {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days FirstDay = chrono::year{1} / 1 / 1;
constexpr int LastYear = 9999;
constexpr int KindShift = 62;
// The largest tick count, about 3.16e18, stays below this limit of about 4.61e18, so 62 bits hold
// it.
constexpr std::int64_t PackedTicksLimit = std::int64_t{1} << KindShift;
constexpr std::size_t FractionDigits = 7;

TimeSpan OffsetAtUniversal(std::int64_t ticks) {
  return CurrentDevice().Clock().UtcOffsetAt(TimeSpan::Duration{ticks});
}

// A local time that a change of the clocks skipped takes the offset from before, and so lands after the gap.
TimeSpan OffsetAtLocal(std::int64_t ticks) {
  // The offset of a day later counts if it is really in force at the instant it leads to. Say
  // clocks go from +1 to +2 at 02:00: for 02:30, +2 leads to 00:30 universal, where +1 still
  // holds, so the earlier offset is taken and the result is 03:30. Of an hour that occurs twice,
  // this picks the later pass.
  const TimeSpan later = OffsetAtUniversal(ticks + TimeSpan::TicksPerDay);
  return OffsetAtUniversal(ticks - later.Ticks()) == later ? later : OffsetAtUniversal(ticks - TimeSpan::TicksPerDay);
}

// Ticks in a DateTime are not negative, so the division rounds down to the day.
chrono::year_month_day Civil(std::int64_t ticks) { return FirstDay + chrono::days{ticks / TimeSpan::TicksPerDay}; }

DateTime Midnight(int year, int month, int day, DateTimeKind kind) {
  year = std::clamp(year, 1, LastYear);
  month = std::clamp(month, 1, 12);
  // Comes last, as its limit depends on the corrected year and month: 31 February 2023 becomes the
  // 28th.
  day = std::clamp(day, 1, DateTime::DaysInMonth(year, month));
  return DateTime{TimeSpan{chrono::sys_days{chrono::year{year} / month / day} - FirstDay}.Ticks(), kind};
}

// No value means that the letter is plain text, which Format copies.
std::optional<int> Component(const DateTime& time, char letter) {
  switch (letter) {
    case 'y': return time.Year();
    case 'M': return time.Month();
    case 'd': return time.Day();
    case 'H': return time.Hour();
    case 'm': return time.Minute();
    case 's': return time.Second();
    default: return std::nullopt;
  }
}

/// Takes a text apart from the left, and remembers whether anything was not as expected.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : rest(text) {}

  bool Accept(char expected) {
    if (!rest.starts_with(expected)) return false;
    rest.remove_prefix(1);
    return true;
  }

  int Number(int digits, int least, int most) {
    int number = 0;
    for (int i = 0; i < digits; ++i) {
      // A missing digit counts as 0 and scanning goes on, so callers need no check after each
      // part.
      if (!AtDigit()) valid = false;
      number = number * 10 + TakeDigit();
    }
    if (number < least || number > most) valid = false;
    return number;
  }

  int NumberAfter(char separator, int least, int most) {
    if (!Accept(separator)) valid = false;
    return Number(2, least, most);
  }

  TimeSpan Fraction() {
    std::int64_t ticks = 0;
    // The first digit weighs 1,000,000 ticks, so ".25" gives 2,500,000. After seven digits the
    // weight is 0: further digits are consumed but add nothing.
    for (std::int64_t weight = TimeSpan::TicksPerSecond / 10; AtDigit(); weight /= 10) ticks += weight * TakeDigit();
    return TimeSpan{ticks};
  }

  bool Succeeded() const { return valid && rest.empty(); }

 private:
  bool AtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }

  int TakeDigit() {
    if (!AtDigit()) return 0;
    const int digit = rest.front() - '0';
    rest.remove_prefix(1);
    return digit;
  }

  std::string_view rest;
  bool valid = true;
};

TimeSpan ScanTimeOfDay(Scanner& scanner) {
  // Separate statements fix the order of the reads, which the operands of a sum would not.
  const chrono::hours hour{scanner.Number(2, 0, 23)};
  const chrono::minutes minute{scanner.NumberAfter(':', 0, 59)};
  const chrono::seconds second{scanner.NumberAfter(':', 0, 59)};
  return TimeSpan{hour + minute + second} + (scanner.Accept('.') ? scanner.Fraction() : TimeSpan{});
}

DateTime ScanZone(Scanner& scanner, DateTime time) {
  if (scanner.Accept('Z')) return DateTime{time.Ticks(), DateTimeKind::Utc};
  if (!scanner.Accept('+') && !scanner.Accept('-')) return time;
  // The offset is read to check its form, and its value is dropped.
  scanner.Number(2, 0, 23);
  scanner.NumberAfter(':', 0, 59);
  // The wall-clock time is kept, not the instant: a stored day must stay that day when the clocks change.
  return DateTime{time.Ticks(), DateTimeKind::Local};
}

}  // namespace

// Only the date is clamped. The time is added as spans and may carry over: hour 25 on 1 May gives
// 01:00 on 2 May.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(Midnight(year, month, day, kind).AddHours(hour).AddMinutes(minute).AddSeconds(second)) {}

DateTime DateTime::Now() { return DateTime{CurrentDevice().Clock().LocalNow().count(), DateTimeKind::Local}; }

int DateTime::DaysInMonth(int year, int month) {
  const auto lastDay = chrono::year{std::clamp(year, 1, LastYear)} / std::clamp(month, 1, 12) / chrono::last;
  return static_cast<int>(static_cast<unsigned>(lastDay.day()));
}

int DateTime::Year() const { return static_cast<int>(Civil(ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Civil(ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Civil(ticks).day())); }
// The difference counts whole days since 1 January, so 1 February gives 31 + 1 = 32.
int DateTime::DayOfYear() const { return (*this - DateTime{Year(), 1, 1}).Days() + 1; }

// The calendar begins on a Monday.
DayOfWeek DateTime::DayOfWeek() const { return static_cast<radever::DayOfWeek>((TimeSpan{ticks}.Days() + 1) % 7); }

DateTime DateTime::AddMonths(int months) const {
  // Months are counted from 0, in 64 bits so that no argument overflows. 31 January 2024 plus one
  // month is 24289, which splits into year 2024 and remainder 1, February; Midnight then cuts the
  // day to 29.
  const std::int64_t index = std::int64_t{Year()} * 12 + (Month() - 1) + months;
  if (index / 12 < 1) return DateTime{0, kind};
  if (index / 12 > LastYear) return DateTime{MaxTicks, kind};
  return Midnight(static_cast<int>(index / 12), static_cast<int>(index % 12) + 1, Day(), kind) + TimeOfDay();
}

std::int64_t DateTime::ToBinary() const {
  // East of Greenwich the first hours of the calendar are negative in universal time, and wrap around.
  const std::int64_t stored = kind == DateTimeKind::Local ? ticks - OffsetAtLocal(ticks).Ticks() : ticks;
  // Local is 2, so it sets the sign bit, which FromBinary tests. The mask keeps the upper bits of
  // a negative count out of the kind.
  return static_cast<std::int64_t>(kind) << KindShift | (stored & (PackedTicksLimit - 1));
}

DateTime DateTime::FromBinary(std::int64_t packed) {
  std::int64_t stored = packed & (PackedTicksLimit - 1);
  if (packed >= 0) return DateTime{stored, static_cast<DateTimeKind>(packed >> KindShift)};
  // Real ticks end far below this last day of the range, so a value here is a wrapped negative
  // one: an hour before the start was stored as the limit minus an hour.
  if (stored > PackedTicksLimit - TimeSpan::TicksPerDay) stored -= PackedTicksLimit;
  // The offset is asked for again on reading, so the instant is kept and the wall-clock time
  // follows the device's present zone.
  return DateTime{stored + OffsetAtUniversal(stored).Ticks(), DateTimeKind::Local};
}

std::string DateTime::ToIso8601() const {
  std::string text = Format("yyyy-MM-ddTHH:mm:ss");
  if (const std::int64_t fraction = ticks % TimeSpan::TicksPerSecond; fraction != 0) {
    text += fmt::format(".{:0{}}", fraction, FractionDigits);
    // Turns ".2500000" into ".25". The fraction is not 0, so a digit is left after the point.
    text.erase(text.find_last_not_of('0') + 1);
  }
  if (kind != DateTimeKind::Local) return kind == DateTimeKind::Utc ? text + 'Z' : text;
  const TimeSpan offset = OffsetAtLocal(ticks);
  // Hours and minutes of a negative span are both negative, so the sign is written once and each
  // part made positive: "-03:30".
  return fmt::format("{}{}{:02}:{:02}", text, offset < TimeSpan{} ? '-' : '+', std::abs(offset.Hours()),
                     std::abs(offset.Minutes()));
}

std::optional<DateTime> DateTime::FromIso8601(std::string_view text) {
  Scanner scanner{text};
  const int year = scanner.Number(4, 1, LastYear);
  const int month = scanner.NumberAfter('-', 1, 12);
  // DaysInMonth clamps its arguments, so it may be asked even when the year or month was already
  // found wrong.
  const int day = scanner.NumberAfter('-', 1, DaysInMonth(year, month));
  DateTime time{year, month, day};
  if (scanner.Accept('T')) time = ScanZone(scanner, time + ScanTimeOfDay(scanner));
  return scanner.Succeeded() ? std::optional{time} : std::nullopt;
}

std::string DateTime::Format(std::string_view pattern) const {
  std::string text;
  while (!pattern.empty()) {
    // When the run reaches the end, the search gives npos and substr takes all that is left.
    const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
    const auto number = Component(*this, run.front());
    // The run's length is a least width and cuts nothing: "yy" still gives 2024.
    text += number ? fmt::format("{:0{}}", *number, run.size()) : std::string{run};
    pattern.remove_prefix(run.size());
  }
  return text;
}

}  // namespace radever
