/*
 * Queues actions under a lock and runs them in the next OnUpdate of any handler.
 */
#include "services/ads/native/AdHandler.h"

#include <mutex>

#include "engine/core/Failures.h"

namespace radever {
namespace {
std::mutex queueMutex;
std::vector<std::function<void()>> queue;
}  // namespace

void AdHandler::ExecuteOnMainThread(std::function<void()> action) {
  const std::scoped_lock lock{queueMutex};
  queue.push_back(std::move(action));
}

void AdHandler::OnUpdate() {
  std::unique_lock lock{queueMutex};
  // Taken out and unlocked first, so an action can queue another without a deadlock; that one
  // waits for a later OnUpdate.
  const auto actions = std::exchange(queue, {});
  lock.unlock();
  for (const auto& action : actions) Failures::Guard("A native ad's action", action);
}

}  // namespace radever
