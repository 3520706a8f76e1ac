/*
 * Turns the window's safe area into fractions of the screen and makes them the node's anchors, on
 * creation and again at each late update, which follows a rotated or resized window.
 */
#include "ui/panels/SafeArea.h"

#include "engine/Engine.h"

namespace radever {

void SafeArea::Fit() {
  const platform::Window& window = CurrentDevice().Window();
  const Vec2 screen = window.Size();
  if (screen.x <= 0 || screen.y <= 0) return;

  const platform::ScreenArea safeArea = window.SafeArea();
  const Vec2 min = Vec2{safeArea.origin} / screen;
  const Vec2 max = Vec2{safeArea.origin + safeArea.size} / screen;
  Node& node = GetNode();
  // A negative delta narrows the node: with a parent 1000 wide, anchors 0.1 to 0.9 and maxWidth
  // 600, it is min(600 - 800, 0) = -200.
  const Vec2 sizeDelta{std::min(maxWidth - node.Parent()->Size().x * (max.x - min.x), 0.f), 0};
  if (min == node.AnchorMin() && max == node.AnchorMax() && sizeDelta == node.SizeDelta()) return;
  node.SetAnchors(min, max);
  node.SetAnchoredPosition({});
  node.SetSizeDelta(sizeDelta);
}

}  // namespace radever
