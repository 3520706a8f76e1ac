#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace radever::levels {

/// The cells of the `number`th outline (they repeat) on a board at least 6 wide. Every outline is its own mirror
/// image, so an even width gives an even number of cells.
std::vector<Vec2i> ShapeCells(int number, Vec2i size);

}  // namespace radever::levels
