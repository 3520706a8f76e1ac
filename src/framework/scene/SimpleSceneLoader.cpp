/*
 * Starts a load and turns its two-state outcome into a smooth progress. The task has no partial
 * progress, so the shown value stays at 0 until it is done, then closes in on 1.
 */
#include "framework/scene/SimpleSceneLoader.h"

#include "engine/assets/Catalogue.h"
#include "engine/core/Time.h"

namespace radever {

SimpleSceneLoader::SimpleSceneLoader(std::string sceneName, std::function<void(float)> onUpdate,
                                     std::function<void()> onCompleted)
    : handler(Load(std::move(sceneName))), onCompleted(std::move(onCompleted)), onUpdate(std::move(onUpdate)) {}

Task<bool> SimpleSceneLoader::Load(std::string sceneName) {
  // Looked up first, because the next line moves the name away.
  const bool known = !Catalogue::Current().Locate<SceneAsset>(sceneName).empty();
  co_await Catalogue::Current().LoadSceneAsync(std::move(sceneName));
  co_return known;
}

Task<> SimpleSceneLoader::Loading() {
  constexpr float nearlyDone = 0.998f;
  constexpr float catchUpRate = 10;
  for (fakeProgress = 0; fakeProgress < nearlyDone; co_await NextFrame()) {
    if (handler.IsDone() && !handler.Result()) co_return;
    // At 60 frames a second each frame closes a sixth of the gap, so the climb takes about 35
    // frames.
    const float realProgress = handler.IsDone() ? 1 : 0;
    // A long frame must not report the end ahead of the final report.
    fakeProgress = std::min(Lerp(fakeProgress, realProgress, Clamp01(catchUpRate * Time::Delta())), nearlyDone);
    Report(fakeProgress);
  }
  Report(1);
  if (onCompleted) onCompleted();
}

void SimpleSceneLoader::Report(float progress) const {
  if (onUpdate) onUpdate(progress);
}

}  // namespace radever
