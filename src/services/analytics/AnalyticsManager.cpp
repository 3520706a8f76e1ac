/*
 * Holds analytics calls back until the device's client reports its dependencies available, then
 * replays them in order and lets later ones straight through. Properties and events both pass
 * through WhenReady, which runs or queues them according to initDone. CheckDependencies sets that
 * flag, so nothing is sent unless it has been started.
 */
#include "services/analytics/AnalyticsManager.h"

#include "engine/Engine.h"
#include "platform/Analytics.h"
#include "platform/Log.h"

namespace radever {

Task<> AnalyticsManager::CheckDependencies() {
  const TaskCompletionSource<std::string> answer;
  CurrentDevice().Analytics().CheckAndFixDependencies(
      [answer](std::string status) { answer.TrySetResult(std::move(status)); });
  const std::string status = co_await answer.GetTask();
  if (status != platform::Analytics::Available) {
    Log::Error("Analytics stays off: its dependencies are {}", status);
    co_return;
  }
  // Set before the replay, so a call made from within it runs at once. The exchange empties the
  // member, and the loop walks the list taken out of it.
  initDone = true;
  for (const auto& call : std::exchange(actionBeforeInit, {})) call();
}

void AnalyticsManager::SetUserProperty(std::string name, std::string value) {
  WhenReady([=] { CurrentDevice().Analytics().SetUserProperty(name, value); });
}

void AnalyticsManager::LogEvent(std::function<std::string()> name, std::vector<AnalyticsParameter> parameters) {
  // Only the name is worked out late; the values became text when the event was raised.
  WhenReady([this, name = std::move(name), parameters = std::move(parameters)] {
    platform::Analytics::Parameters plain;
    for (const auto& parameter : parameters) plain.emplace_back(parameter.name, parameter.value);
    const std::string event = name();
    CurrentDevice().Analytics().LogEvent(event, plain);
    LogDebug(event, parameters);
  });
}

void AnalyticsManager::WhenReady(std::function<void()> call) {
  if (initDone) return call();
  actionBeforeInit.push_back(std::move(call));
}

void AnalyticsManager::LogDebug(const std::string& name, const std::vector<AnalyticsParameter>& parameters) const {
  if (!debugOn) return;
  std::string message = name + '\n';
  for (const auto& parameter : parameters) message += fmt::format("{}:{}\n", parameter.name, parameter.value);
  Log::Info(message);
}

}  // namespace radever
