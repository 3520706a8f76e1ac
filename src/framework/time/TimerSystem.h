#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/scene/SceneSingleton.h"
#include "framework/time/ITimer.h"

namespace radever {

/// Updates named timers every frame, in the order they were registered. It is made at its first use and survives
/// scene loads.
class TimerSystem : public SceneSingleton<TimerSystem> {
 public:
  /// A name that is taken keeps its timer.
  static void RegisterTimer(std::shared_ptr<ITimer> timer, const std::string& name);
  static void UnregisterTimer(const std::string& name);

  /// Registers a new T if the name is free. Null if the name's timer is not a T.
  template <class T>
  static std::shared_ptr<T> GetTimer(const std::string& name) {
    if (!I().timers.contains(name)) RegisterTimer(std::make_shared<T>(), name);
    return std::dynamic_pointer_cast<T>(I().timers.at(name));
  }

  /// Destroys the node after that much game time, if it is still there.
  void DelayDestroy(Node& node, float seconds);

 private:
  void GetAwake() override { GetNode().KeepAcrossScenes(); }
  void OnUpdate() override { update(); }
  Task<> DestroyLater(Ref<Node> node, float seconds);

  std::map<std::string, std::shared_ptr<ITimer>> timers;
  Signal<> update;
};

}  // namespace radever
