#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Draft.h"
#include "engine/scene/Node.h"

namespace radever {

/// The tree of nodes and the calling of their hooks. One exists at a time; the engine steps it.
class Scene {
 public:
  Scene();
  ~Scene();
  static Scene& Current();

  /// The parent of the top nodes.
  Node& Root() { return root; }
  /// An empty node at the top of the scene.
  static Node& CreateNode(std::string name) { return Current().root.AddChild(std::move(name)); }
  /// Destroys every top node that is not kept across scenes and instantiates the new content.
  Node& Load(const Template& content);

  /// Runs after this frame's drawing, before its destruction and saving.
  void AtEndOfFrame(Handler<> call) { endOfFrameCalls.push_back(std::move(call)); }

  /// Whatever alters the picture says so; a frame in which nothing did is not drawn.
  static void MarkChanged() { changed = true; }
  /// Assigns something that shows, and says so if it differs. Answers whether it did.
  template <class T>
  static bool Change(T& field, const std::type_identity_t<T>& value) {
    if (field == value) return false;
    field = value;
    return changed = true;
  }
  static bool TakeChanged() { return std::exchange(changed, false); }

  // The steps of a frame.
  void RunStartHooks();
  void RunUpdateHooks();
  void RunAnimationHooks();
  void RunLateUpdateHooks();
  void EndFrame();

  void NotifyPause(bool paused);
  void NotifyFocus(bool focused);
  void NotifyQuit();
  /// Destroys every node now. Only between frames.
  void Clear();

 private:
  friend class Component;
  friend class Node;

  void Schedule(Component& component);
  void RunHook(void (Component::*hook)(), bool Component::* overridden);
  void Broadcast(const std::function<void(Component&)>& notice);
  void DestroyDoomed();
  void Free(Node& node);
  void Free(Component& component);

  static inline bool changed = true;

  Node root{"Scene"};
  std::vector<Ref<Component>> starting;
  std::vector<Ref<Component>> updating;
  std::vector<Handler<>> endOfFrameCalls;
  std::vector<Ref<Node>> doomedNodes;
  std::vector<Ref<Component>> doomedComponents;
};

}  // namespace radever
