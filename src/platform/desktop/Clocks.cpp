/*
 * Computes local time as ticks from a shared epoch. One clock reads the system's time and time
 * zone; the other adds the time it was told has passed to a stored start, and can be set and read
 * as text.
 */
#include "platform/desktop/Clocks.h"

#include <fmt/format.h>

#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace radever::platform {

using namespace std::chrono;

Clock::Ticks SystemClock::LocalNow() const {
  return UnixEpoch + duration_cast<Ticks>(system_clock::now().time_since_epoch()) + UtcOffset();
}

Clock::Ticks SystemClock::UtcOffset() const { return UtcOffsetAt(UnixEpoch + seconds{std::time(nullptr)}); }

Clock::Ticks SystemClock::UtcOffsetAt(Ticks universal) const {
  // Rounds down, not towards zero, so that half a second before 1970 falls in second -1.
  const std::time_t moment = floor<seconds>(universal - UnixEpoch).count();
  std::tm local{};
  localtime_r(&moment, &local);
  return seconds{local.tm_gmtoff};
}

double SystemClock::Monotonic() const { return duration<double>(steady_clock::now() - start).count(); }

void ManualClock::SetLocalTime(std::string_view localTime) {
  unsigned y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  char rest = 0;
  // `rest` catches trailing text: a proper time fills exactly 6 fields, one followed by "Z" fills
  // 7.
  const int fields =
      std::sscanf(std::string(localTime).c_str(), "%4u-%2u-%2uT%2u:%2u:%2u%c", &y, &mo, &d, &h, &mi, &s, &rest);
  const year_month_day date{year{static_cast<int>(y)}, month{mo}, day{d}};
  if (fields != 6 || y < 1 || y > 9999 || !date.ok() || h > 23 || mi > 59 || s > 59) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a time like 2026-03-02T09:00:00", localTime));
  }
  // LocalNow adds `elapsed` back: 09:00 set after 10 minutes have passed is stored as 08:50.
  localStart = UnixEpoch + sys_days{date}.time_since_epoch() + hours{h} + minutes{mi} + seconds{s} - elapsed.load();
}

void ManualClock::ShiftUtcOffset(Ticks shift) {
  // Must come before the offset changes. At 02:00 with an offset of 1 hour this is 01:00
  // universal, and a shift of 1 hour then makes it 03:00 local.
  shiftedAt = LocalNow() - UtcOffset();
  formerUtcOffset = UtcOffset();
  utcOffset = UtcOffset() + shift;
  localStart = localStart.load() + shift;
}

std::string ManualClock::LocalTime() const {
  const sys_seconds now{floor<seconds>(LocalNow() - UnixEpoch)};
  const year_month_day date{floor<days>(now)};
  const hh_mm_ss time{now - floor<days>(now)};
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", int{date.year()}, unsigned{date.month()},
                     unsigned{date.day()}, time.hours().count(), time.minutes().count(), time.seconds().count());
}

}  // namespace radever::platform
