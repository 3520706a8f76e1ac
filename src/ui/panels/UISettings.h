#pragma once

#include <string>
#include <string_view>

#include "engine/render/Camera.h"
#include "engine/toolkit/Canvas.h"

namespace radever {

/// How the interface is set up; an asset of the catalogue.
struct UISettings {
  static constexpr std::string_view Address = "UISettings";

  Camera::Clear cameraClearFlags = Camera::Clear::DepthOnly;
  Color backgroundColor = Color::Hex(0x313131);
  uint32_t cullingMask = MaskOf(Layer::UI);
  int depth = 0;
  float nearClipPlane = 1;
  float farClipPlane = 15;
  Vec2 referenceResolution{1080, 1920};
  Canvas::ScreenMatch screenMatchMode = Canvas::ScreenMatch::Expand;
  float matchWidthOrHeight = 1;
  std::string assetPathPrefix = "UI/";
};

}  // namespace radever
