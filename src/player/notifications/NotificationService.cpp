/*
 * Schedules reminders when the player leaves and counts those shown during play against a daily
 * budget. A component that survives scene changes passes on pauses and shown notifications, and
 * asks for the permission when it starts. Reminders built before the permission is granted wait in
 * a list, which is sent once it is. The budget lives in the preferences and is refilled on the
 * first run of a day.
 */
#include "player/notifications/NotificationService.h"

#include <array>

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/scene/Draft.h"
#include "engine/task/Future.h"
#include "framework/prefs/IPrefService.h"
#include "platform/Log.h"
#include "player/data/IFirstRunService.h"
#include "player/localization/ILocalizationService.h"
#include "player/notifications/EmojiUtils.h"

namespace radever {
namespace {

constexpr int DailyBudget = 2;
// The ids run over the rows of the emoji table as well as the translation keys, so the three have
// to grow together.
constexpr int TextCount = 14;
constexpr std::array TimesOfDay{8h + 5min, 10h + 5min, 12h + 5min, 15h + 5min, 18h + 5min, 20h + 5min};

platform::Notifications& System() { return CurrentDevice().Notifications(); }

/// Draws until the id is none of those taken, and takes it.
int DrawAnother(std::vector<int>& taken) {
  int id = 0;
  // Ends only while some id is still free. The longest list holds six, one for each of TimesOfDay,
  // so TextCount must not fall below that.
  do {
    id = Random::Shared().Range(0, TextCount);
  } while (std::ranges::count(taken, id) != 0);
  taken.push_back(id);
  return id;
}

}  // namespace

/// The service's ear in the scene.
class NotificationCenter final : public Component {
 public:
  explicit NotificationCenter(NotificationService& service) : notificationService(service) {}

 private:
  void OnStart() override { StartRoutine(notificationService.RequestNotificationPermission()).Forget(); }
  void OnPause(bool paused) override {
    // Only a reminder that the player saw over the running game costs one; those shown while away are forgotten.
    if (!paused) System().TakeShown();
    notificationService.OnAppPause(paused);
  }
  void OnUpdate() override {
    // Taking removes them from the system's list, so each is counted once.
    for (const auto& shown : System().TakeShown()) notificationService.OnNotificationShown(shown);
  }

  // Only a reference, so the component's node has to go before the service does; DeInit destroys
  // it.
  NotificationService& notificationService;
};

void NotificationService::Init() {
  center = &Instantiate<NotificationCenter>(Draft{"NotificationCenter"}.With<NotificationCenter>(*this));
  center->GetNode().KeepAcrossScenes();
  // Yesterday's count may be loaded here; Start replaces it if this is the first run today.
  notificationCount = prefs->GetInt(NotificationCountKey);
}

void NotificationService::Start() {
  if (!firstRun->IsFirstRunToday()) return;
  notificationCount = DailyBudget;
  prefs->SetInt(NotificationCountKey, notificationCount);
  prefs->Save();
}

void NotificationService::DeInit() {
  // The reference is empty if Init never ran or the node is already gone.
  if (center) center->GetNode().Destroy();
}

Task<> NotificationService::RequestNotificationPermission() {
  auto request = System().RequestPermission();
  co_await WaitUntilReady(request);
  // After a refusal isInitialized stays false, so later reminders only gather in the list until
  // the next pause clears it.
  if (request.get() != platform::Notifications::Permission::Allowed) co_return;

  Log::Info("Notification permission granted");
  isInitialized = true;
  System().RegisterChannel({.id = ChannelId, .name = ChannelName, .description = ChannelDescription});
  // The exchange empties the member and the loop runs over the list taken out of it, so nothing is
  // sent twice. The channel is registered before, because Send names it.
  for (auto& notification : std::exchange(notifications, {})) Send(std::move(notification));
}

void NotificationService::OnAppPause(bool paused) {
  // With the budget used up, reminders that are already scheduled are left alone. The count has no
  // floor where it is lowered, hence the test for zero or less.
  if (!paused || notificationCount <= 0) return;
  // The system holds the reminders already sent to it and the list those still waiting, so both
  // are emptied before new ones are built.
  System().CancelAll();
  notifications.clear();

  // Shared by the two draws below, so the reminders after one hour and after four never have the
  // same text.
  std::vector<int> ids;
  ScheduleAfterLeaving(DrawAnother(ids), 1h);
  if (notificationCount < DailyBudget) return;
  ScheduleAfterLeaving(DrawAnother(ids), 4h);
  ScheduleNotification_offerWallUser();
}

void NotificationService::OnNotificationShown(const platform::Notification& notification) {
  Log::Info("推送已展示：{}", notification.title);
  prefs->SetInt(NotificationCountKey, --notificationCount);
}

void NotificationService::ScheduleAfterLeaving(int id, TimeSpan delay) {
  // The same id picks the keys and the emoji: id 8 reads notifi_title_8 and adds 🏆 to the title
  // and 🌏 to the content.
  std::string title = localization->Get(fmt::format("notifi_title_{}", id));
  std::string text = localization->Get(fmt::format("notifi_content_{}", id));
  title += EmojiUtils::GetNotificationTitleEmoji(id);
  text += EmojiUtils::GetNotificationContentEmoji(id);
  ScheduleNotification(std::move(title), std::move(text), DateTime::Now() + delay);
}

// For every player, whatever the name and the keys say.
void NotificationService::ScheduleNotification_offerWallUser() {
  const DateTime now = DateTime::Now();
  std::vector<int> ids;
  for (const auto timeOfDay : TimesOfDay) {
    const int id = DrawAnother(ids);
    const DateTime today = now.Date() + timeOfDay;
    // A time already past moves to tomorrow. For a player who leaves at 13:00, the reminders of
    // 8:05, 10:05 and 12:05 come tomorrow and those of 15:05, 18:05 and 20:05 today.
    ScheduleNotification(localization->Get(fmt::format("notifi_title_offerwall_{}", id)),
                         localization->Get(fmt::format("notifi_content_offerwall_{}", id)),
                         today < now ? today.AddDays(1) : today);
  }
}

void NotificationService::ScheduleNotification(std::string title, std::string text, DateTime fireTime) {
  platform::Notification notification{.title = std::move(title),
                                      .text = std::move(text),
                                      .fireTime = platform::Clock::Ticks{fireTime.Ticks()},
                                      .smallIcon = "icon_0",
                                      .largeIcon = "icon_1"};
  // The fire time is a fixed moment, so waiting in the list for the permission doesn't push it
  // back.
  if (isInitialized) return Send(std::move(notification));
  notifications.push_back(std::move(notification));
}

void NotificationService::Send(platform::Notification notification) {
  Log::Info("ScheduleNotification: {}", notification.title);
  System().Send(std::move(notification), ChannelId);
}

}  // namespace radever
