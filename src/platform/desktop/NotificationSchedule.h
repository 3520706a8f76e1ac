#pragma once

#include <map>
#include <mutex>

#include "platform/Notifications.h"

namespace radever::platform {

/// A desktop shows a notification only at once, so the game keeps the timetable itself, for as long as it runs.
/// Safe from any thread.
class NotificationSchedule : public Notifications {
 public:
  void RegisterChannel(const NotificationChannel& channel) final;
  void Send(Notification notification, const std::string& channelId) final;
  void CancelAll() override;
  std::vector<Notification> TakeShown() final;

  /// In the order they were sent.
  std::vector<Notification> Pending() const;
  /// Shows those whose time has come.
  void ShowDue(Clock::Ticks now);

 private:
  /// Answers whether the system took it.
  virtual bool Show(const Notification& notification) = 0;
  std::vector<Notification> TakeDue(Clock::Ticks now);

  mutable std::mutex mutex;
  std::map<std::string, NotificationChannel> channels;
  std::vector<Notification> pending;
  std::vector<Notification> shown;
};

}  // namespace radever::platform
