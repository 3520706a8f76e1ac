#include "platform/desktop/DesktopNotifications.h"

#include <libnotify/notify.h>

#include "platform/desktop/Owned.h"

namespace radever::platform {
namespace {

constexpr std::string_view Thread = "notifications";

bool ReachServer() {
  // Left to itself the library would complain about a missing session bus on standard error.
  if (!Owned<void, g_object_unref>(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr))) return false;
  return notify_init("Radever") && notify_get_server_info(nullptr, nullptr, nullptr, nullptr);
}

}  // namespace

DesktopNotifications::DesktopNotifications(const Clock& clock, std::filesystem::path icon)
    : clock(clock), icon(std::move(icon)), timer([this](const std::stop_token& stop) { KeepTime(stop); }) {}

std::future<Notifications::Permission> DesktopNotifications::RequestPermission() {
  return bus.Submit(Thread, [] { return ReachServer() ? Permission::Allowed : Permission::Denied; });
}

void DesktopNotifications::CancelAll() {
  NotificationSchedule::CancelAll();
  bus.Post(Thread, [this] { CloseDisplayed(); });
}

bool DesktopNotifications::Show(const Notification& notification) {
  const auto display = [&]() -> bool {
    auto* bubble = notify_notification_new(notification.title.c_str(), notification.text.c_str(), icon.c_str());
    displayed.emplace_back(bubble, g_object_unref);
    return notify_notification_show(bubble, nullptr);
  };
  return bus.Submit(Thread, display).get();
}

void DesktopNotifications::CloseDisplayed() {
  for (const auto& bubble : displayed) notify_notification_close(bubble.get(), nullptr);
  displayed.clear();
}

// It looks every second instead of sleeping until the next is due, because the clock may be set or the machine sleep.
void DesktopNotifications::KeepTime(const std::stop_token& stop) {
  std::mutex idle;
  std::unique_lock lock(idle);
  std::condition_variable_any alarm;
  while (!alarm.wait_for(lock, stop, std::chrono::seconds{1}, [&] { return stop.stop_requested(); })) {
    ShowDue(clock.LocalNow());
  }
}

}  // namespace radever::platform
