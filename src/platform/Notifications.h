#pragma once

#include <future>
#include <string>
#include <vector>

#include "platform/Clock.h"

namespace radever::platform {

struct NotificationChannel {
  enum class Importance { None, Low, Default, High };

  std::string id;
  std::string name;
  std::string description;
  Importance importance = Importance::Default;
};

struct Notification {
  std::string title;
  std::string text;
  Clock::Ticks fireTime{};  ///< Local, as `Clock::LocalNow` counts.
  std::string smallIcon;
  std::string largeIcon;
  std::uint32_t color = 0xFFFFFFFF;  ///< RGBA.
};

/// Messages that the system shows at a set time, whether or not the game is in front.
class Notifications {
 public:
  enum class Permission { NotRequested, Allowed, Denied, DeniedDontAskAgain, BlockedForApp };

  virtual ~Notifications() = default;

  /// Asks the player if need be; the request is pending until the future is ready.
  virtual std::future<Permission> RequestPermission() = 0;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  /// One for a channel that is not registered is never shown.
  virtual void Send(Notification notification, const std::string& channelId) = 0;
  /// Both those that wait and those on display.
  virtual void CancelAll() = 0;
  /// Those shown, while the game ran, since the last call.
  virtual std::vector<Notification> TakeShown() = 0;
};

}  // namespace radever::platform
