/*
 * Lets things drawn in the world take the pointer, by turning a world point into a screen ray and
 * keeping the first hit that is a collider on a wanted layer.
 */
#include "engine/toolkit/Collider.h"

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/toolkit/Raycast.h"

namespace radever {

Collider* Collider::Raycast(Vec2 world, uint32_t layerMask) {
  for (const RaycastHit& hit : RaycastAll(Camera::WorldToScreen(world))) {
    auto* collider = dynamic_cast<Collider*>(hit.target);
    if (collider && (MaskOf(hit.node->GetLayer()) & layerMask) != 0) return collider;
  }
  return nullptr;
}

Rect Collider::HitRect() const { return box.value_or(GetNode().LocalRect()); }

SortKey Collider::HitKey(SortKey inherited) const {
  // Uses the key of the drawable's own node, which may lie deeper and sort differently.
  const auto* drawable = GetNode().GetInChildren<Drawable>();
  return drawable ? drawable->SortKeyWithin(DrawState::Of(drawable->GetNode()).key) : inherited;
}

}  // namespace radever
