#include "engine/task/Wait.h"

#include "engine/core/Time.h"

namespace radever {
namespace {
// Summed frame times fall a hair short of the round figure; without slack a delay would last a frame longer.
constexpr double Slack = 1e-5;
}  // namespace

bool Wait::IsOver() const {
  if (token.IsCancellationRequested()) return true;
  return Time::Frame() >= frame && Time::Now() >= gameTime && Time::RealNow() >= realTime &&
         (!condition || condition());
}

Wait NextFrame(CancellationToken token) { return {.frame = Time::Frame() + 1, .token = std::move(token)}; }

Wait Delay(Seconds duration, CancellationToken token) {
  return {.frame = Time::Frame() + 1, .gameTime = Time::Now() + duration.count() - Slack, .token = std::move(token)};
}

Wait RealDelay(Seconds duration, CancellationToken token) {
  return {
      .frame = Time::Frame() + 1, .realTime = Time::RealNow() + duration.count() - Slack, .token = std::move(token)};
}

Wait WaitUntil(std::function<bool()> condition, CancellationToken token) {
  return {.condition = std::move(condition), .token = std::move(token)};
}

}  // namespace radever
