/*
 * Turns anchors, pivot, offsets and scale into a size and a world transform. Setters take one of
 * two routes: what can alter the size goes through `RefreshRect`, which carries a new size down to
 * the children and then notifies components, and mere placement goes through `InvalidateWorld`.
 * The latter marks the subtree stale, and the next `ToWorld` rebuilds the transform from the
 * parents down.
 */
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

// Sizes are worked out at once, because components react to them; world transforms only when somebody asks.

namespace radever {

void Node::SetAnchors(Vec2 min, Vec2 max) {
  if (min == anchorMin && max == anchorMax) return;
  anchorMin = min;
  anchorMax = max;
  RefreshRect();
}

void Node::SetPivot(Vec2 value) {
  // The size stays the same, but children are placed relative to this pivot, so the refresh is
  // forced.
  if (std::exchange(pivot, value) != value) RefreshRect(true);
}

void Node::SetAnchoredPosition(Vec2 value) {
  if (std::exchange(anchoredPosition, value) != value) InvalidateWorld();
}

void Node::SetSizeDelta(Vec2 value) {
  if (std::exchange(sizeDelta, value) != value) RefreshRect();
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
  // With a centred pivot, offsets (10, 20) and (-30, -40) give position (-10, -10) and size delta
  // (-40, -60).
  SetAnchoredPosition(min + (max - min) * pivot);
  SetSizeDelta(max - min);
}

void Node::Stretch(Insets margins) {
  SetAnchors(Anchor::BottomLeft, Anchor::TopRight);
  SetOffsets({margins.left, margins.bottom}, {-margins.right, -margins.top});
}

Rect Node::WorldRect() const { return ToWorld().BoxAround(LocalRect()); }

void Node::SetLocalPosition(Vec3 value) {
  SetLocalPosition(Vec2{value});
  if (std::exchange(z, value.z) != value.z) InvalidateWorld();
}

void Node::SetScale(Vec2 value) {
  if (std::exchange(scale, value) != value) InvalidateWorld();
}

void Node::SetRotation(float degrees) {
  if (std::exchange(rotation, degrees) != degrees) InvalidateWorld();
}

void Node::SetPosition(Vec3 world) {
  // Depth is additive, so the parent's is subtracted instead of going through the inverse
  // transform.
  SetLocalPosition(parent ? Vec3{parent->WorldToLocal(world), world.z - parent->Position().z} : world);
}

Vec2 Node::WorldScale() const { return parent ? parent->WorldScale() * scale : scale; }

Vec2 Node::AnchorSpan() const { return parent ? parent->size * (anchorMax - anchorMin) : Vec2{}; }

Vec2 Node::AnchorOrigin() const {
  // Measured from the parent's pivot: in a parent 200 wide with a centred pivot, anchors at the
  // right edge give x = 100.
  return parent ? parent->size * (anchorMin + (anchorMax - anchorMin) * pivot - parent->pivot) : Vec2{};
}

void Node::RefreshRect(bool pivotMoved) {
  // Comes before the size check, because new anchors or a resized parent can move a node whose
  // size stays equal.
  InvalidateWorld();
  const Vec2 newSize = AnchorSpan() + sizeDelta;
  if (std::exchange(size, newSize) == newSize && !pivotMoved) return;
  // Children settle first, so `OnRectChanged` finds them at their new sizes.
  for (size_t i = 0; i < children.size(); ++i) children[i]->RefreshRect();
  Notify(&Component::OnRectChanged);
  if (parent) parent->Notify(&Component::OnChildResized);
}

void Node::InvalidateWorld() {
  // Reported even if the transform is stale already, since the picture may still differ.
  if (activeInScene) Scene::MarkChanged();
  // A stale node's descendants are all stale already.
  if (std::exchange(worldStale, true)) return;
  for (const auto& child : children) child->InvalidateWorld();
}

void Node::RefreshWorld() const {
  toWorld = Affine::Of(AnchorOrigin() + anchoredPosition, rotation, scale);
  worldZ = z;
  if (parent) {
    // This call also brings the parent's `worldZ` up to date, so it must precede the addition
    // below.
    toWorld = parent->ToWorld() * toWorld;
    worldZ += parent->worldZ;
  }
  worldStale = false;
}

}  // namespace radever
