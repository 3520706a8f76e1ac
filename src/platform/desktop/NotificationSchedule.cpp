/*
 * Holds notifications until they are due and then passes them to Show. ShowDue takes the due ones
 * out of the pending list, and those that Show accepts wait in a second list until TakeShown
 * empties it. One that Show turns down is in neither list and is not tried again.
 */
#include "platform/desktop/NotificationSchedule.h"

#include <algorithm>
#include <utility>

namespace radever::platform {

void NotificationSchedule::RegisterChannel(const NotificationChannel& channel) {
  const std::scoped_lock lock(mutex);
  channels[channel.id] = channel;
}

void NotificationSchedule::Send(Notification notification, const std::string& channelId) {
  const std::scoped_lock lock(mutex);
  // The channel must be registered beforehand; a notification for an unknown one is dropped
  // silently.
  if (channels.contains(channelId)) pending.push_back(std::move(notification));
}

void NotificationSchedule::CancelAll() {
  const std::scoped_lock lock(mutex);
  pending.clear();
}

std::vector<Notification> NotificationSchedule::TakeShown() {
  const std::scoped_lock lock(mutex);
  return std::exchange(shown, {});
}

std::vector<Notification> NotificationSchedule::Pending() const {
  const std::scoped_lock lock(mutex);
  return pending;
}

void NotificationSchedule::ShowDue(Clock::Ticks now) {
  for (Notification& notification : TakeDue(now)) {
    // The system may be slow to answer, and the frame must not wait for the lock meanwhile.
    if (!Show(notification)) continue;
    const std::scoped_lock lock(mutex);
    shown.push_back(std::move(notification));
  }
}

std::vector<Notification> NotificationSchedule::TakeDue(Clock::Ticks now) {
  const auto isDue = [now](const Notification& notification) { return notification.fireTime <= now; };
  const std::scoped_lock lock(mutex);
  std::vector<Notification> due;
  // Copied and erased under one lock, so that none sent or cancelled meanwhile is lost or shown
  // twice. A fireTime equal to now is already due.
  std::ranges::copy_if(pending, std::back_inserter(due), isDue);
  std::erase_if(pending, isDue);
  return due;
}

}  // namespace radever::platform
