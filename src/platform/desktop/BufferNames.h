#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>

namespace radever::platform {

/// Names a window's buffer from the sizes that the window is seen to have, a look before each picture is drawn and a
/// look as it is shown, so that a picture is drawn in parts only onto the buffer that the last picture was drawn into.
///
/// The driver takes the buffer at the first drawing after each picture shown, of the size that the window has on the
/// display then, and that may change at any moment, before the window's events tell of it. Four looks in a row that
/// see one size span the last picture's first drawing, where its buffer was taken, even when that picture was drawn
/// again, which takes it a third look; the look as this picture is shown tells whether the size changed since its
/// look before. Until then, each look gives a name of its own. The looks must come from one drawing of the screen
/// between two pictures shown. What no look can see is the window made another size and back between two of them,
/// just as the driver takes a buffer.
class BufferNames {
 public:
  static constexpr int SteadyLooks = 4;

  /// The name for a look that saw the window at that size, or could not tell its size.
  std::uint64_t Look(std::optional<glm::ivec2> size) {
    if (!size || size != seen) {
      seen = size;
      looks = 0;
    }
    if (looks < SteadyLooks) ++looks;
    if (looks < SteadyLooks) ++name;
    return name;
  }

 private:
  std::optional<glm::ivec2> seen;
  int looks = 0;
  std::uint64_t name = 0;
};

}  // namespace radever::platform
