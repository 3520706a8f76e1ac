/*
 * Decides whether a click gets through and how large the hit area is. Flags are read at the click,
 * so a changed group counts at once.
 */
#include "engine/toolkit/Control.h"

#include "engine/scene/Node.h"
#include "engine/toolkit/CanvasGroup.h"

namespace radever {

bool Control::Responds() const {
  for (const Node* node = &GetNode(); node; node = node->Parent()) {
    const auto* group = node->Get<CanvasGroup>();
    if (group && group->Enabled() && !group->Interactable()) return false;
  }
  return IsRunning() && interactable;
}

Rect Control::HitRect() const {
  const Rect rect = GetNode().LocalRect();
  // With a minimum of 60, a 40x100 rectangle becomes 60x100.
  const Vec2 size = glm::max(rect.size, Vec2{minHitSize});
  return {rect.Center() - size * 0.5f, size};
}

void Control::OnPointerClick(const PointerEvent&) {
  if (Responds()) OnActivate();
}

}  // namespace radever
