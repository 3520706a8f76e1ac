/*
 * Creates one collect challenge per weekday, restores each from the preferences, hooks it to the
 * second ticker and runs the reward flows that are due. Activities are registered first and
 * refreshed together afterwards.
 */
#include "events/activities/ActivityService.h"

#include "events/collect/CollectChallengeActivity.h"
#include "framework/prefs/IPrefService.h"
#include "framework/time/ISecTickerService.h"
#include "platform/Log.h"

namespace radever {

void ActivityService::Start() {
  using enum DayOfWeek;
  for (const DayOfWeek day : {Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday}) {
    RegisterActivity([day] { return std::make_unique<CollectChallengeActivity>(day); }, TimeSpan::TicksPerDay,
                     {day, 24});
  }
  RefreshAll();
}

void ActivityService::RegisterActivity(const Factory& create, std::int64_t duration, DayPeriod period) {
  auto loaded = LoadActivity(create);
  Activity& activity = *loaded;
  // Must precede the ticker and any Refresh, which need the period and the service.
  activity.OnRegister(*this, period, duration);
  if (!activities.try_emplace(KeyOf(activity.Name()), std::move(loaded)).second) {
    throw std::logic_error(activity.Name() + " is registered twice");
  }
  GetService<ISecTickerService>().RegisterAndInvoke(&activity, &Activity::OnTick);
}

std::unique_ptr<Activity> ActivityService::LoadActivity(const Factory& create) {
  auto activity = create();
  if (const std::string stored = GetService<IPrefService>().GetString(KeyOf(activity->Name())); !stored.empty()) {
    try {
      activity->Deserialize(stored);
      return activity;
    } catch (const JsonError& failure) {
      Log::Error("LoadActivity Error: {}", failure.what());
      // A new object replaces the one that a failed read may have left half changed.
      activity = create();
    }
  }
  // Saved from here because the activity has no service of its own before OnRegister.
  SaveActivity(*activity);
  return activity;
}

void ActivityService::SaveActivity(const Activity& activity) {
  GetService<IPrefService>().SetString(KeyOf(activity.Name()), activity.Serialize());
}

void ActivityService::RefreshAll() {
  for (const auto& [key, activity] : activities) activity->Refresh();
}

Task<> ActivityService::TryCollectRwds() {
  for (const auto& [key, activity] : activities) {
    if (!activity->canTryCollect) continue;
    co_await activity->CollectTask();
    // Reset comes before Refresh, which would otherwise keep the old period while canTryCollect is
    // set.
    activity->OnReset();
    activity->Refresh();
  }
}

}  // namespace radever
