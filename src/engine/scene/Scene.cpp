/*
 * Steps the scene through a frame and frees what was destroyed in it. Components wait in
 * `starting` for their start hook and stay in `updating` while they have frame hooks; both lists
 * hold `Ref`s, which are checked before use. `RunLateUpdateHooks` prunes the update list, and
 * `EndFrame` runs the deferred calls and then empties the doomed lists. Destruction follows a
 * fixed order: stop, dispose, cut lifelines, unwind coroutines, release memory.
 */
#include "engine/scene/Scene.h"

#include <stdexcept>

namespace radever {
namespace {
Scene* current = nullptr;
}

Scene::Scene() {
  current = this;
  changed = true;
  // The root has no parent to inherit from, so its flags are set by hand; nodes adopted below it
  // take theirs from here.
  root.inScene = root.activeInScene = true;
}

Scene::~Scene() {
  // Must come before `current` is reset, because `Node::Destroy` asks for the current scene.
  Clear();
  current = nullptr;
}

Scene& Scene::Current() {
  if (!current) throw std::logic_error("There is no scene; create the Engine first");
  return *current;
}

Node& Scene::Load(const Template& content) {
  for (Node& top : root.Children()) {
    // This just queues the node, so the walk over the children stays valid and the old content
    // still exists while the new is instantiated.
    if (!top.keptAcrossScenes) top.Destroy();
  }
  return Instantiate(content);
}

void Scene::Schedule(Component& component) {
  if (!component.started) starting.emplace_back(component);
  // The flag keeps a component from being listed, and so updated, twice.
  if (component.onUpdateList || !component.HasFrameHooks()) return;
  component.onUpdateList = true;
  updating.emplace_back(component);
}

void Scene::RunStartHooks() {
  // By index: what a start hook creates starts in this frame too.
  for (size_t i = 0; i < starting.size(); ++i) {
    Component* component = starting[i].Get();
    // `started` is set only when the component is running, so one that stopped beforehand can be
    // scheduled again. Duplicate entries start it once.
    if (component && component->running && !std::exchange(component->started, true))
      component->Call(&Component::OnStart);
  }
  starting.clear();
}

void Scene::RunUpdateHooks() { RunHook(&Component::OnUpdate, &Component::updates); }

void Scene::RunAnimationHooks() {
  // What was made in this frame is about to be drawn, so it gets its start hook first.
  RunStartHooks();
  RunHook(&Component::OnAnimate, &Component::animates);
}

void Scene::RunLateUpdateHooks() {
  RunStartHooks();
  RunHook(&Component::OnLateUpdate, &Component::updatesLate);
  // Entries are dropped here, outside the indexed loop of `RunHook`, and the flag is rewritten so
  // that `Schedule` can list the component again.
  std::erase_if(updating, [](const Ref<Component>& entry) {
    Component* component = entry.Get();
    if (!component) return true;
    component->onUpdateList = component->running && component->HasFrameHooks();
    return !component->onUpdateList;
  });
}

void Scene::RunHook(void (Component::*hook)(), bool Component::* overridden) {
  // A component added by a hook is reached in the same pass, but is skipped until its start hook
  // has run.
  for (size_t i = 0; i < updating.size(); ++i) {
    Component* component = updating[i].Get();
    if (component && component->running && component->started && component->*overridden) component->Call(hook);
  }
}

void Scene::EndFrame() {
  // The list is swapped out first, so a call added by one of these waits for the next frame's end.
  for (const Handler<>& call : std::exchange(endOfFrameCalls, {})) Failures::Guard("An end-of-frame call", call);
  DestroyDoomed();
}

void Scene::Broadcast(const std::function<void(Component&)>& notice) {
  for (Component* component : root.ComponentsBelow(Node::Order::ParentsFirst)) {
    if (component->running) Failures::Guard(component->node->Name(), [&] { notice(*component); });
  }
}

void Scene::NotifyPause(bool paused) {
  Broadcast([paused](Component& component) { component.OnPause(paused); });
}

void Scene::NotifyFocus(bool focused) {
  Broadcast([focused](Component& component) { component.OnFocus(focused); });
}

void Scene::NotifyQuit() { Broadcast(&Component::OnQuit); }

void Scene::Clear() {
  // Newest first: what came later may rely on what came earlier.
  while (root.ChildCount() > 0) {
    root.Child(root.ChildCount() - 1).Destroy();
    // Emptied after each top node, so that whatever its teardown dooms is gone before an older
    // node goes.
    DestroyDoomed();
  }
}

void Scene::DestroyDoomed() {
  // Freeing can doom more, which lands in the fresh lists and is taken by another round. A `Ref`
  // may have gone null meanwhile, such as that of a doomed child freed with its parent.
  while (!doomedNodes.empty() || !doomedComponents.empty()) {
    for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
      if (component) Free(*component);
    }
    for (const Ref<Node>& node : std::exchange(doomedNodes, {})) {
      if (node) Free(*node);
    }
  }
}

// Coroutines unwind after their owner counts as gone but before its memory is, so their scopes may still look at it.
void Scene::Free(Node& node) {
  node.SetActive(false);
  for (Component* component : node.ComponentsBelow(Node::Order::ParentsFirst)) component->Dispose();
  node.CutAllLifelines();
  TaskScheduler::Current().CancelAbandoned();
  // The returned owner is discarded, which frees the node and its subtree; `node` must not be
  // touched afterwards.
  node.Detach();
}

void Scene::Free(Component& component) {
  component.Dispose();
  component.CutLifelines();
  TaskScheduler::Current().CancelAbandoned();
  std::erase_if(component.node->components, [&](const auto& owned) { return owned.get() == &component; });
}

}  // namespace radever
