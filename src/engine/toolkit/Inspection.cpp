/*
 * Reports which controls a press can reach and which texts show, by walking the current scene and
 * testing each candidate against the camera's view. Areas are worked out in world units and turned
 * into pixels last.
 */
#include "engine/toolkit/Inspection.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/Control.h"
#include "engine/toolkit/EventSystem.h"
#include "engine/toolkit/Text.h"

namespace radever {
namespace {

Rect ToScreen(const Rect& world) { return {Camera::WorldToScreen(world.min), world.size * Camera::PixelsPerUnit()}; }

bool IsVisible(const Text* text) {
  constexpr float faintest = 0.01f;
  const Node& node = text->GetNode();
  if (!text->IsRunning() || text->GetText().empty() || node.ToWorld().Determinant() == 0) return false;
  const DrawState state = DrawState::Of(node);
  const Rect window = state.clip.value_or(Camera::WorldView()).Intersection(Camera::WorldView());
  const Rect box = node.WorldRect();
  const Vec2 overlap = glm::min(box.Max(), window.Max()) - glm::max(box.min, window.min);
  // Fading multiplies: an inherited opacity of 0.05 and a text alpha of 0.1 give 0.005, which is
  // too faint. A box that only touches the window's edge still counts.
  return state.opacity * text->Alpha() >= faintest && overlap.x >= 0 && overlap.y >= 0;
}

}  // namespace

Rect ScreenRectOf(const Node& node) { return ToScreen(node.WorldRect()); }

std::vector<ReachableControl> ReachableControls() {
  std::vector<ReachableControl> reachable;
  for (Control* control : Scene::Current().Root().GetAllInChildren<Control>()) {
    if (!control->Responds()) continue;
    const Rect area = control->GetNode().ToWorld().BoxAround(control->HitRect());
    if (!Camera::WorldView().Contains(area.Center())) continue;
    // A control that is covered at its centre drops out here, since the press would go to another
    // node.
    if (EventSystem::PressTargetAt(ToScreen(area).Center()) == &control->GetNode())
      reachable.push_back({control, ToScreen(area)});
  }
  return reachable;
}

std::vector<Text*> VisibleTexts() {
  auto texts = Scene::Current().Root().GetAllInChildren<Text>();
  std::erase_if(texts, std::not_fn(IsVisible));
  return texts;
}

}  // namespace radever
