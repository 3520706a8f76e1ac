#pragma once

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <thread>

#include "platform/desktop/NotificationSchedule.h"
#include "platform/desktop/Workers.h"

// libnotify's own name for its notification, declared here to keep GLib out of this header.
struct _NotifyNotification;  // NOLINT(bugprone-reserved-identifier)

namespace radever::platform {

/// The desktop's own notifications, through libnotify. They come from a thread, since a minimised game runs no frames.
/// A desktop without a notification server denies the permission.
class DesktopNotifications final : public NotificationSchedule {
 public:
  DesktopNotifications(const Clock& clock, std::filesystem::path icon);

  std::future<Permission> RequestPermission() override;
  void CancelAll() override;

 private:
  bool Show(const Notification& notification) override;
  void CloseDisplayed();
  void KeepTime(const std::stop_token& stop);

  const Clock& clock;
  std::filesystem::path icon;
  /// Only for the thread of `bus`, which makes every call of the library.
  std::vector<std::shared_ptr<_NotifyNotification>> displayed;
  Workers bus;
  std::jthread timer;
};

}  // namespace radever::platform
