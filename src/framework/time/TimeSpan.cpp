#include "framework/time/TimeSpan.h"

#include <cmath>
#include <limits>

namespace radever {
namespace {

TimeSpan Extreme(bool negative) {
  using Limits = std::numeric_limits<std::int64_t>;
  return TimeSpan{negative ? Limits::min() : Limits::max()};
}

}  // namespace

TimeSpan TimeSpan::FromUnits(double count, std::int64_t ticksPerUnit) {
  if (std::isnan(count)) return {};
  const auto unit = static_cast<double>(ticksPerUnit);
  if (std::abs(count * unit) >= 9e18) return Extreme(count < 0);
  // Whole units are multiplied as integers: a double cannot hold the ticks of a few decades exactly.
  const double whole = std::trunc(count);
  return TimeSpan{static_cast<std::int64_t>(whole) * ticksPerUnit + std::llround((count - whole) * unit)};
}

TimeSpan operator+(TimeSpan a, TimeSpan b) {
  std::int64_t sum = 0;
  return __builtin_add_overflow(a.ticks, b.ticks, &sum) ? Extreme(a.ticks < 0) : TimeSpan{sum};
}

TimeSpan operator-(TimeSpan a, TimeSpan b) {
  std::int64_t difference = 0;
  return __builtin_sub_overflow(a.ticks, b.ticks, &difference) ? Extreme(a.ticks < 0) : TimeSpan{difference};
}

}  // namespace radever
