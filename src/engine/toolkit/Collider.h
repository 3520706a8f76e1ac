#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/toolkit/Pointer.h"

namespace radever {

/// A box that takes the pointer for something drawn in the world, at the place in the drawing order of the first
/// drawable on or below its node. Switch it with `SetEnabled`.
class Collider : public Component, public RaycastTarget {
 public:
  struct Options {
    /// In the node's own space; without one it is the node's rectangle.
    std::optional<Rect> box;
  };

  Collider() = default;
  explicit Collider(Options options) : box(options.box) {}

  /// What a ray into the screen meets first at that point of the world, among the colliders of some object layers
  /// (see `MaskOf`). Whatever lies in front of them does not stop it.
  static Collider* Raycast(Vec2 world, uint32_t layerMask);

  Rect HitRect() const override;
  SortKey HitKey(SortKey inherited) const override;

 private:
  std::optional<Rect> box;
};

}  // namespace radever
