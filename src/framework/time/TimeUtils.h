#pragma once

#include <string>

#include "framework/time/TimeSpan.h"

/// The short texts of countdowns. Fractions of a second are dropped, never rounded.
namespace radever::TimeUtils {

/// "2d 03h", "01:02:03" or "59:59"; "00:00" once the time is up.
std::string TimeSpan2Standard(TimeSpan span);
/// The same with the whole days dropped.
std::string TimeSpan2StandardIgnoreDay(TimeSpan span);
/// "1d 05h", "03h 07m" or "04:05".
std::string TimeSpan2Double(TimeSpan span);
/// "1d 05h 7m" or "03h 07m 09s".
std::string TimeSpan2Triple(TimeSpan span);
/// "2d", "5h", "45m" or "12s".
std::string TimeSpan2Single(TimeSpan span);
/// "01:15" or "100:00".
std::string SecondsToTime(float seconds);
/// "1.5h".
std::string Minutes2Hour(float minutes);

}  // namespace radever::TimeUtils
