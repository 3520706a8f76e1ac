/*
 * Finds or creates the shared updater and remembers it; if the remembered one is gone, the search
 * starts again.
 */
#include "framework/scene/GlobalUpdater.h"

#include "engine/scene/Scene.h"

namespace radever {

GlobalUpdater& GlobalUpdater::I() {
  static Ref<GlobalUpdater> instance;
  if (!instance) instance = Scene::Current().Root().GetInChildren<GlobalUpdater>();
  if (!instance) {
    instance = Scene::CreateNode("GlobalUpdater").Add<GlobalUpdater>();
    instance->GetNode().KeepAcrossScenes();
  }
  return *instance;
}

}  // namespace radever
