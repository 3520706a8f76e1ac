/*
 * Fits the outermost canvas to the window by scaling its node and dividing the window size by the
 * same factor. Nested canvases skip this and ask outwards for the camera.
 */
#include "engine/toolkit/Canvas.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"

namespace radever {

float Canvas::Scaler::FactorFor(Vec2 screenSize) const {
  const Vec2 ratio = screenSize / referenceResolution;
  // A 1080x2400 window against 1080x1920 has ratios 1 and 1.25: Expand takes 1 and gives 1080x2400
  // units, Shrink takes 1.25 and gives 864x1920.
  if (match == ScreenMatch::Expand) return std::min(ratio.x, ratio.y);
  if (match == ScreenMatch::Shrink) return std::max(ratio.x, ratio.y);
  // Blending logarithms lets half and double cancel out: ratios 0.5 and 2 meet at 1, not at 1.25.
  return std::exp2(Lerp(std::log2(ratio.x), std::log2(ratio.y), matchWidthOrHeight));
}

Canvas::Canvas() : Canvas(Options{}) {}

Canvas::Canvas(Options options)
    : Sorting({.layer = options.layer, .order = options.order, .overrides = options.overrideSorting}),
      scaler(options.scaler) {}

Camera* Canvas::GetCamera() const {
  const Canvas* outer = Outer();
  return outer ? outer->GetCamera() : camera.Get();
}

void Canvas::SetCamera(Camera* value) { camera = value; }

Canvas* Canvas::Outer() const {
  const Node* parent = GetNode().Parent();
  return parent ? parent->GetInParents<Canvas>() : nullptr;
}

void Canvas::OnParentChanged() {
  outermost = !Outer();
  CoverScreen();
}

void Canvas::CoverScreen() {
  if (!outermost) return;
  Node& node = GetNode();
  const Vec2 screen = CurrentDevice().Window().Size();
  const float factor = scaler.FactorFor(screen);
  node.SetScale(factor / Camera::PixelsPerUnit());
  node.SetSize(screen / factor);
}

}  // namespace radever
