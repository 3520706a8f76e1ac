/*
 * Writes spans as short texts, choosing the form by the largest unit present. The units come from
 * the span already truncated, so smaller ones are simply left out.
 */
#include "framework/time/TimeUtils.h"

#include <fmt/format.h>

#include <cmath>

namespace radever::TimeUtils {
namespace {

// The sign does not count as a digit: minus five is "-05".
std::string Padded(std::int64_t number) { return fmt::format("{:0{}}", number, number < 0 ? 3 : 2); }

std::string DaysAndHours(TimeSpan span) { return fmt::format("{}d {}h", span.Days(), Padded(span.Hours())); }

std::string MinutesAndSeconds(TimeSpan span) { return Padded(span.Minutes()) + ":" + Padded(span.Seconds()); }

}  // namespace

std::string TimeSpan2Standard(TimeSpan span) {
  return span.Days() >= 1 ? DaysAndHours(span) : TimeSpan2StandardIgnoreDay(span);
}

std::string TimeSpan2StandardIgnoreDay(TimeSpan span) {
  // Also serves TimeSpan2Standard, which sends every negative span here, as its days are below 1.
  if (span < TimeSpan{}) return "00:00";
  // Hours are what remains after whole days, so 26 hours give "02:00:00".
  return span.Hours() >= 1 ? Padded(span.Hours()) + ":" + MinutesAndSeconds(span) : MinutesAndSeconds(span);
}

std::string TimeSpan2Double(TimeSpan span) {
  if (span.Days() >= 1) return DaysAndHours(span);
  if (span.Hours() >= 1) return fmt::format("{}h {}m", Padded(span.Hours()), Padded(span.Minutes()));
  return MinutesAndSeconds(span);
}

std::string TimeSpan2Triple(TimeSpan span) {
  // Only the shorter form below keeps units that are 0: five seconds give "00h 00m 05s".
  if (span.Days() >= 1) return fmt::format("{} {}m", DaysAndHours(span), span.Minutes());
  return fmt::format("{}h {}m {}s", Padded(span.Hours()), Padded(span.Minutes()), Padded(span.Seconds()));
}

std::string TimeSpan2Single(TimeSpan span) {
  if (span.Days() > 0) return fmt::format("{}d", span.Days());
  if (span.Hours() > 0) return fmt::format("{}h", span.Hours());
  if (span.Minutes() > 0) return fmt::format("{}m", span.Minutes());
  // Reached with 0 too, which gives "0s".
  return fmt::format("{}s", span.Seconds());
}

std::string SecondsToTime(float seconds) {
  // Truncated before the conversion, which would round to the nearest tick. NaN becomes 0.
  const std::int64_t whole = TimeSpan::FromSeconds(std::trunc(seconds)).Ticks() / TimeSpan::TicksPerSecond;
  // Minutes do not carry into hours: 3725 seconds give "62:05".
  return Padded(whole / 60) + ":" + Padded(whole % 60);
}

// Up to seven significant digits, without trailing zeros: 100 minutes give "1.666667h".
std::string Minutes2Hour(float minutes) { return fmt::format("{:.7G}h", minutes / 60); }

}  // namespace radever::TimeUtils
