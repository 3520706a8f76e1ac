#pragma once

#include <vector>

#include "framework/time/DateTime.h"
#include "platform/Notifications.h"
#include "player/notifications/INotificationService.h"

namespace radever {

class IFirstRunService;
class ILocalizationService;
class IPrefService;
class NotificationCenter;

/// With the whole budget left, a pause sets reminders in one hour, in four, and at six times of day; with less, only
/// the first. Each that is shown while the game runs costs one.
class NotificationService final : public AbstractService, public INotificationService {
 public:
  static constexpr const char* ChannelId = "radever";
  static constexpr const char* ChannelName = "Radever";
  static constexpr const char* ChannelDescription = "Radever Notifications";
  static constexpr std::string_view NotificationCountKey = "NotificationCount";

  void Init() override;
  void Start() override;
  void DeInit() override;

  Task<> RequestNotificationPermission() override;
  void OnAppPause(bool paused) override;
  void OnNotificationShown(const platform::Notification& notification);

 private:
  void ScheduleAfterLeaving(int id, TimeSpan delay);
  /// Six at set times of the day.
  void ScheduleNotification_offerWallUser();
  void ScheduleNotification(std::string title, std::string text, DateTime fireTime);
  void Send(platform::Notification notification);

  Ref<NotificationCenter> center;
  bool isInitialized = false;
  int notificationCount = 0;
  /// Built before the permission was granted.
  std::vector<platform::Notification> notifications;

  ServiceRef<IFirstRunService> firstRun{this};
  ServiceRef<ILocalizationService> localization{this};
  ServiceRef<IPrefService> prefs{this};
};

}  // namespace radever
