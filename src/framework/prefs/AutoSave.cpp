/*
 * Turns notices of pause and lost focus into a save signal, skipping a leaving notice that
 * directly follows one that saved.
 */
#include "framework/prefs/AutoSave.h"

#include "engine/scene/Scene.h"

namespace radever {

AutoSave& AutoSave::Create() {
  Node& node = Scene::CreateNode("AutoSave");
  node.KeepAcrossScenes();
  return node.Add<AutoSave>();
}

void AutoSave::OnNotice(bool leaving) {
  const bool save = leaving && !savedThisFrame;
  if (save) onAutoSave();
  savedThisFrame = save;
}

}  // namespace radever
