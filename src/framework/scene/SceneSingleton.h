#pragma once

#include "engine/scene/Scene.h"
#include "framework/TypeName.h"

namespace radever {

/// The base of a component T with at most one live instance. A second one destroys its own node.
template <class T>
class SceneSingleton : public Component {
 public:
  static T& I() {
    Init();
    return *instance;
  }

  /// Makes the instance, on a node named after the class, unless there is one.
  static void Init() {
    if (IsNull()) Scene::CreateNode(std::string{TypeName<T>()}).template Add<T>();
  }

  static bool IsNull() { return !instance; }

 protected:
  /// The creation hook of the one that becomes the instance.
  virtual void GetAwake() = 0;

 private:
  SceneSingleton() = default;
  friend T;

  void OnCreate() final {
    if (instance) return GetNode().Destroy();
    instance = static_cast<T*>(this);
    GetAwake();
  }

  static inline Ref<T> instance;
};

}  // namespace radever
