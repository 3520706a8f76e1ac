#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace radever {

/// Runs actions every frame, in the order they were registered, for code that has no component of its own.
class GlobalUpdater : public Component {
 public:
  /// The updater that the scene already holds, or else a new one that survives scene loads.
  static GlobalUpdater& I();

  static void Register(Handler<> action) { I().mOnFrame.Add(std::move(action)); }
  static void Unregister(const Handler<>& action) { I().mOnFrame.Remove(action); }

 private:
  void OnUpdate() override { mOnFrame(); }

  Signal<> mOnFrame;
};

}  // namespace radever
