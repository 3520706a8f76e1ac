/*
 * Scales a shape until it covers the parent; the automatic variants do so again in late update,
 * but only after the parent's rectangle or the shape has changed.
 */
#include "ui/widgets/FillParent.h"

#include "engine/toolkit/Image.h"

namespace radever {

void FillParentRectTransform::FillParent() {
  if (preferSize.x <= 0 || preferSize.y <= 0) return;
  const Vec2 room = GetNode().Parent()->Size();
  // The larger ratio wins, so both sides reach: 1080x1920 in a room of 1080x2400 grows by 1.25 to
  // 1350x2400 and sticks out by 135 left and right.
  const Vec2 overflow = (preferSize * std::max(room.x / preferSize.x, room.y / preferSize.y) - room) * 0.5f;
  GetNode().Stretch(Insets::Sides(-overflow.x, -overflow.y));
}

void AutoFillParentRectTransform::Refit() {
  const Rect parentRect = GetNode().Parent()->LocalRect();
  if (parentRect == lastParentRect && preferSize == lastPreferSize) return;
  lastParentRect = parentRect;
  lastPreferSize = preferSize;
  FillParent();
}

void AutoFillParentImage::OnCreate() {
  image = &GetNode().Require<Image>();
  preferSize = {};
  Refit();
}

void AutoFillParentImage::Refit() {
  preferSize = image->GetSprite().Size();
  AutoFillParentRectTransform::Refit();
}

}  // namespace radever
