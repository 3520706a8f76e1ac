/*
 * Keeps each timer in two places: a map that shares its ownership by name, and a signal that calls
 * its Update through a plain pointer. Registering and unregistering must change both together.
 */
#include "framework/time/TimerSystem.h"

#include "platform/Log.h"

namespace radever {

void TimerSystem::RegisterTimer(std::shared_ptr<ITimer> timer, const std::string& name) {
  TimerSystem& system = I();
  if (system.timers.contains(name)) return Log::Info("{} already exists", name);
  timer->OnRegister();
  // Takes the pointer before the next line moves the timer away.
  system.update.Add(timer.get(), &ITimer::Update);
  system.timers.emplace(name, std::move(timer));
}

void TimerSystem::UnregisterTimer(const std::string& name) {
  TimerSystem& system = I();
  // Frees the name at once, so OnUnRegister may register another timer under it.
  const auto entry = system.timers.extract(name);
  if (!entry) return;
  entry.mapped()->OnUnRegister();
  system.update.Remove(entry.mapped().get(), &ITimer::Update);
  // A timer's own listener may be unregistering it, so it must outlive the update it is in.
  Scene::Current().AtEndOfFrame([keptAlive = entry.mapped()] {});
}

void TimerSystem::DelayDestroy(Node& node, float seconds) { StartRoutine(DestroyLater(node, seconds)).Forget(); }

// Takes a Ref, as a plain reference could dangle during the delay.
Task<> TimerSystem::DestroyLater(Ref<Node> node, float seconds) {
  co_await Delay(Seconds{seconds});
  if (node) node->Destroy();
}

}  // namespace radever
