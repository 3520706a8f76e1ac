#pragma once

#include "board/model/BoardGrid.h"

namespace radever {
class SubtractiveRandom;
}

namespace radever::rules {

enum class ShuffleOutcome {
  Promising,   ///< Play can go on for a while, or to the end.
  CanMove,     ///< No promising arrangement turned up, but there is a move.
  Impossible,  ///< No two tiles match, so no arrangement has a move; the board is as it was.
};

/// Swaps tiles among the cells that hold one, looking for an arrangement on which play can go on.
ShuffleOutcome ShuffleBoard(BoardGrid& board, SubtractiveRandom& random);

/// Whether the board survives `steps` pairs, or is cleared by them, when the first valid move is always taken.
bool CanMoveSteps(const BoardGrid& board, int steps);

}  // namespace radever::rules
