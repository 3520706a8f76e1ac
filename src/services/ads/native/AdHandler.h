#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace radever {

/// Runs on the main thread what a native ad's other threads hand it. All handlers share one queue.
class AdHandler final : public Component {
 public:
  /// From any thread.
  static void ExecuteOnMainThread(std::function<void()> action);
  void RemoveFromParent() { RemoveFromNode(); }

 private:
  void OnUpdate() override;
};

}  // namespace radever
