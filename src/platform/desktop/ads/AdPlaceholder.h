#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "platform/Gpu.h"
#include "platform/Pictures.h"

namespace radever::platform {

/// A picture that stands where an ad would, and says so.
struct AdPlaceholder {
  enum class Shape { Card, Strip, Media, Icon };

  struct Wording {
    std::string badge, emblem, title, note;
    bool operator==(const Wording&) const = default;
  };

  static constexpr float StripHeight = 130;

  /// Pixels in a unit of the layout, which is made for a screen of 1080 by 1920.
  static float UnitOn(glm::ivec2 screen);
  /// Whether a press, in pixels from the bottom left, meets the cross of a card that fills the screen.
  static bool HitsCross(glm::ivec2 screen, glm::vec2 press);

  /// Its colours are premultiplied, ready for the GPU.
  Picture Paint() const;
  bool operator==(const AdPlaceholder&) const = default;

  Shape shape = Shape::Card;
  Gpu::Area area;
  Wording wording;
  int secondsLeft = 0;  ///< Of a card.
};

}  // namespace radever::platform
