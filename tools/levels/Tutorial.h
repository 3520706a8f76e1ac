#pragma once

#include "board/model/BoardGrid.h"

namespace radever::levels {

/// Finds the board of the first-run tutorial: five pairs whose guided moves are a near tap, a far tap, a slide and a
/// push, then any last move. No hint has the type of the one before, and no hinted tile can make another pair.
BoardGrid FindTutorialBoard();

}  // namespace radever::levels
