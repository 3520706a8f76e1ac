#pragma once

#include <memory>
#include <vector>

#include "engine/core/Tracked.h"
#include "engine/task/Task.h"

namespace radever {

class Drawable;
class Node;
struct DrawState;

/// Behaviour on a node, which owns it. It may hold plain pointers into its own template; anything else is a `Ref`.
/// An exception that leaves a hook is logged and counted, and the frame goes on.
class Component : public virtual Tracked {
 public:
  /// Known from the end of the constructor on.
  Node& GetNode() const { return *node; }

  bool Enabled() const { return enabled; }
  void SetEnabled(bool on);
  /// Enabled, on a node that is active in the scene: between `OnEnable` and `OnDisable`.
  bool IsRunning() const { return running; }

  /// Shorthand for the node's `SetActive`.
  void SetActive(bool on) const;
  /// Takes this component off its node at the end of the frame.
  void RemoveFromNode();

  /// Makes a task a routine: it resumes after the update hooks, and stops on `StopAllRoutines` or when the node is
  /// deactivated. Stopping unwinds it at its next wait, so a routine may stop itself.
  Task<> StartRoutine(Task<> routine);
  static void StopRoutine(const Task<>& routine);
  void StopAllRoutines();

  /// The renderer asks every component these two, many times a second, which is too often for a `dynamic_cast`.
  virtual Drawable* AsDrawable() { return nullptr; }
  virtual void Influence(DrawState& /*state*/) const {}

 protected:
  /// Once, when the template's tree has been parented: children first, on inactive nodes too.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, at the start of the first frame in which it runs.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}

  /// The node's size or pivot changed. These four reach every created component, running or not.
  virtual void OnRectChanged() {}
  virtual void OnParentChanged() {}
  /// A child was added, removed, moved among its siblings, activated or deactivated.
  virtual void OnChildrenChanged() {}
  virtual void OnChildResized() {}

 private:
  friend class Node;
  friend class Scene;

  // Reaching one of these three shows that it is not overridden, and the scene stops calling it.
  virtual void OnUpdate() { updates = false; }
  /// After the routines and tweens: for what plays on by itself, such as animators and particles.
  virtual void OnAnimate() { animates = false; }
  virtual void OnLateUpdate() { updatesLate = false; }

  bool HasFrameHooks() const { return updates || animates || updatesLate; }
  void Call(void (Component::*hook)());
  void Create();
  void RefreshRunning();
  void Dispose();

  Node* node = nullptr;
  std::vector<Task<>> routines;
  bool enabled = true;
  bool created = false;
  bool running = false;
  bool started = false;
  bool disposed = false;
  bool updates = true;
  bool animates = true;
  bool updatesLate = true;
  bool onUpdateList = false;
};

}  // namespace radever
