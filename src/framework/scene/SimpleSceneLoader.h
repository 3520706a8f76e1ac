#pragma once

#include <functional>
#include <string>

#include "engine/task/Task.h"

namespace radever {

/// Replaces the scene by another from the catalogue, and reports a smoothed progress.
class SimpleSceneLoader : public Tracked {
 public:
  /// The load starts at once. Either callback may be empty.
  SimpleSceneLoader(std::string sceneName, std::function<void(float)> onUpdate, std::function<void()> onCompleted);

  /// Reports every frame, and 1 only once, just before completion. For a scene that cannot be loaded it ends
  /// without completing.
  Task<> Loading();

 private:
  Task<bool> Load(std::string sceneName);
  void Report(float progress) const;

  Task<bool> handler;
  std::function<void()> onCompleted;
  std::function<void(float)> onUpdate;
  float fakeProgress = 0;
};

}  // namespace radever
