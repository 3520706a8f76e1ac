/*
 * Reads settings from the environment and builds pictures out of others by copying rows. Pixels
 * are four bytes, red, green, blue and alpha, and rows follow each other from the top without
 * padding, so pixel (x, y) begins at byte (y * width + x) * 4.
 */
#include "screens/Sheet.h"

#include <cstdlib>
#include <cstring>

namespace radever {

std::string Setting(const char* variable, std::string_view otherwise) {
  const char* given = std::getenv(variable);
  return given && *given ? given : std::string{otherwise};
}

// The first shot sets the cell size for all, and an empty list throws at at(0). Both columns and
// shrink must be above zero, as they divide.
platform::Picture Compose(const platform::Pictures& pictures, const std::vector<platform::Picture>& shots, int columns,
                          int shrink) {
  constexpr int Gap = 12;
  const int width = shots.at(0).width / shrink;
  const int height = shots.at(0).height / shrink;
  // Rounds up, so a last row that is not full still counts: 7 shots in 3 columns give (7 + 2) / 3
  // = 3 rows.
  const int rows = (static_cast<int>(shots.size()) + columns - 1) / columns;
  platform::Picture sheet{.width = Gap + columns * (width + Gap), .height = Gap + rows * (height + Gap)};
  sheet.rgba.resize(static_cast<std::size_t>(sheet.width) * sheet.height * 4);
  // Every fourth byte is alpha and made opaque; the others give the dark grey.
  for (std::size_t i = 0; i < sheet.rgba.size(); ++i) sheet.rgba[i] = i % 4 == 3 ? 0xFF : 0x20;
  for (std::size_t i = 0; i < shots.size(); ++i) {
    const platform::Picture small = pictures.Scale(shots[i], width, height);
    const int left = Gap + static_cast<int>(i % columns) * (width + Gap);
    const int top = Gap + static_cast<int>(i / columns) * (height + Gap);
    for (int y = 0; y < height; ++y) {
      std::memcpy(&sheet.rgba[(static_cast<std::size_t>(top + y) * sheet.width + left) * 4],
                  &small.rgba[static_cast<std::size_t>(y) * width * 4], static_cast<std::size_t>(width) * 4);
    }
  }
  return sheet;
}

// The rectangle must lie wholly inside the picture, since rows are copied by offset alone.
platform::Picture Crop(const platform::Picture& picture, glm::ivec2 origin, glm::ivec2 size) {
  platform::Picture part{.width = size.x, .height = size.y};
  part.rgba.resize(static_cast<std::size_t>(size.x) * size.y * 4);
  for (int y = 0; y < size.y; ++y) {
    std::memcpy(&part.rgba[static_cast<std::size_t>(y) * size.x * 4],
                &picture.rgba[(static_cast<std::size_t>(origin.y + y) * picture.width + origin.x) * 4],
                static_cast<std::size_t>(size.x) * 4);
  }
  return part;
}

}  // namespace radever
