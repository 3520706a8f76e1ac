#pragma once

#include <span>

#include "board/model/BoardGrid.h"

namespace radever::rules {

/// Deals a board; the same arguments always give the same one. Faces come in fours, following on from a random first.
///
/// Tiles go into the listed `cells`, or without a list into all of them but the centre of an odd board. A listed cell
/// off the board gets no tile and one listed twice gets one. Throws for a size that `BoardGrid` refuses.
BoardGrid Deal(int columns, int rows, std::span<const Vec2i> cells, int seed);

}  // namespace radever::rules
