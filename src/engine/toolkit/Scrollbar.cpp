/*
 * Converts between a value and the anchors of a handle that covers `handleShare` of its track, so
 * the value spans only the remaining `1 - handleShare`.
 */
#include "engine/toolkit/Scrollbar.h"

#include "engine/scene/Node.h"

namespace radever {

void Scrollbar::Show(float newValue, float share) {
  constexpr float smallestShare = 0.08f;
  value = Clamp01(newValue);
  handleShare = std::clamp(share, smallestShare, 1.f);
  Vec2 min{0}, max{1};
  min[axis] = value * (1 - handleShare);
  max[axis] = min[axis] + handleShare;
  handle->SetAnchors(min, max);
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
  // Where the handle was gripped, as a share of the track; a press outside it centres the handle
  // on the pointer.
  heldAt = AlongTrack(event) - value * (1 - handleShare);
  if (heldAt >= 0 && heldAt <= handleShare) return;
  heldAt = handleShare / 2;
  OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
  // A handle that fills the track has no room to move, and the division below would be by zero.
  if (!Responds() || handleShare >= 1) return;
  Show((AlongTrack(event) - heldAt) / (1 - handleShare), handleShare);
  onValueChanged(value);
}

float Scrollbar::AlongTrack(const PointerEvent& event) const {
  const Node& track = *handle->Parent();
  const Rect rect = track.LocalRect();
  return (event.In(track) - rect.min)[axis] / std::max(rect.size[axis], 1.f);
}

}  // namespace radever
