/*
 * Converts between screen pixels and the world view that the cameras share, and keeps the
 * renderer's list to those that are enabled.
 */
#include "engine/render/Camera.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "platform/Window.h"

namespace radever {
namespace {

Vec2 ScreenSize() { return CurrentDevice().Window().Size(); }

}  // namespace

Vec3 Camera::ScreenToWorld(Vec2 screen, float depth) {
  // On a screen 1000 pixels high a unit is 100 pixels, so 200 above the middle is y = 2. Depth
  // counts from the camera: 10 gives z = 0.
  return {(screen - ScreenSize() / 2.f) / PixelsPerUnit(), depth - Distance};
}

Vec2 Camera::WorldToScreen(Vec2 world) { return world * PixelsPerUnit() + ScreenSize() / 2.f; }

Rect Camera::WorldView() { return Rect::Between(ScreenToWorld({0, 0}), ScreenToWorld(ScreenSize())); }

float Camera::PixelsPerUnit() { return ScreenSize().y / (2 * Size); }

bool Camera::Sees(const Node& node) const {
  const float away = node.Position().z + Distance;
  return (options.cullingMask & MaskOf(node.GetLayer())) != 0 && away >= options.nearClip && away <= options.farClip;
}

void Camera::Render() const {
  if (target) Renderer::Current().Render(*this, target);
}

void Camera::OnEnable() { Renderer::Current().cameras.push_back(this); }

void Camera::OnDisable() { std::erase(Renderer::Current().cameras, this); }

}  // namespace radever
