#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "platform/Window.h"

namespace radever {

/// What the player did, as this frame sees it. Positions are in pixels from the bottom left.
struct Input {
  Vec2 pointer{};
  bool pointerHeld = false;
  /// At most one of these two in a frame.
  bool pointerWentDown = false;
  bool pointerWentUp = false;
  bool backPressed = false;
  float wheel = 0;
  /// Typed text and editing keys, in order.
  std::vector<platform::WindowEvent> typing;

  void BeginFrame() {
    pointerWentDown = pointerWentUp = backPressed = false;
    wheel = 0;
    typing.clear();
  }
};

}  // namespace radever
