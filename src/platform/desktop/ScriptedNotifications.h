#pragma once

#include "platform/desktop/NotificationSchedule.h"
#include "platform/desktop/ReadyFuture.h"

namespace radever::platform {

/// Notifications without a desktop: they are shown in a list, and a script answers for the player.
class ScriptedNotifications final : public NotificationSchedule {
 public:
  std::future<Permission> RequestPermission() override {
    return answersAtOnce ? ReadyFuture(Permission::Allowed) : answer.get_future();
  }

  void CancelAll() override {
    NotificationSchedule::CancelAll();
    displayed.clear();
  }

  /// When it is off, the request stays pending until `answer` is set.
  bool answersAtOnce = true;
  std::promise<Permission> answer;
  std::vector<Notification> displayed;

 private:
  bool Show(const Notification& notification) override {
    displayed.push_back(notification);
    return true;
  }
};

}  // namespace radever::platform
