/*
 * Keeps an activity's state in step with the clock: an opening period comes round, the player
 * joins, the participation runs out and the reward falls due. OnRegister has to come first, since
 * Save goes through the service it sets. OnTick only flags and announces; Refresh also moves the
 * period on and saves.
 */
#include "events/activities/Activity.h"

#include "events/activities/IActivityService.h"

namespace radever {
namespace {

std::optional<TimeSpan> TimeLeftIn(std::int64_t start, std::int64_t end, DateTime now) {
  // Both ends count as inside, so exactly at the end the answer is zero time left, not nullopt.
  if (now.Ticks() < start || now.Ticks() > end) return std::nullopt;
  return DateTime{end} - now;
}

}  // namespace

DateTime DayPeriod::StartDate(DateTime now) const {
  // Adding 7 keeps the remainder from going negative: on a Monday with a Friday start, -4 + 7
  // gives 3 days back.
  const int daysSince = (static_cast<int>(now.DayOfWeek()) - static_cast<int>(startDay) + 7) % 7;
  return now.Date().AddDays(-daysSince);
}

void Activity::OnRegister(IActivityService& owner, DayPeriod weekly, std::int64_t participationTicks) {
  service = &owner;
  period = weekly;
  duration = participationTicks;
}

void Activity::RefreshPeriod(DateTime now) {
  const DateTime start = period.StartDate(now), end = period.EndDate(now);
  // Between openings the previous start and end stay as they are.
  if (now < start || now >= end) return;
  startTime = start.Ticks();
  endTime = end.Ticks();
}

void Activity::Refresh() {
  const DateTime now = DateTime::Now();
  if (participated && !CheckLegal()) participated = false;
  if (participated && now.Ticks() > participateEndTime) canTryCollect = true;
  // A due reward holds the old period until OnReset clears the flag.
  if (!canTryCollect) RefreshPeriod(now);
  Save();
}

bool Activity::CheckLegal() const { return DateTime::Now().Ticks() >= std::max(participateTime, startTime); }

std::optional<TimeSpan> Activity::IsInActivityTime(DateTime now) const { return TimeLeftIn(startTime, endTime, now); }

std::optional<TimeSpan> Activity::IsParticipating(DateTime now) const {
  return participated ? TimeLeftIn(participateTime, participateEndTime, now) : std::nullopt;
}

void Activity::Join() {
  const DateTime now = DateTime::Now();
  if (!IsInActivityTime(now)) return;
  participated = true;
  canTryCollect = false;
  participateTime = now.Ticks();
  participateEndTime = duration == UntilPeriodEnds ? endTime : participateTime + duration;
  // Runs before Save so that what a derived class sets up on joining is stored too.
  OnJoin();
  Save();
}

void Activity::OnTick(DateTime now) {
  if (canTryCollect) return OnRemainTimeChange(NoCountdown);
  if (participated && now.Ticks() > participateEndTime) {
    canTryCollect = true;
    OnRemainTimeChange(NoCountdown);
  }
  OnRemainTimeChange(IsParticipating(now).value_or(IsInActivityTime(now).value_or(NoCountdown)));
}

void Activity::Register(Handler<TimeSpan> listener) {
  OnRemainTimeChange.Add(std::move(listener));
  // This tick reaches all listeners, not just the new one.
  OnTick(DateTime::Now());
}

void Activity::OnReset() {
  participated = canTryCollect = false;
  Save();
}

void Activity::Save() const { service->SaveActivity(*this); }

}  // namespace radever
