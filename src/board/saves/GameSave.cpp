/*
 * Converts a position to its stored form and back. The stored undo records run newest first, so
 * both directions reverse them.
 */
#include "board/saves/GameSave.h"

#include <utility>

namespace radever {

void GameSave::UpdateSave(Position position, int gameDifficulty, radever::ScoreData score) {
  board = std::move(position.board);
  antiMoves.assign(position.undoStack.rbegin(), position.undoStack.rend());
  difficulty = gameDifficulty;
  scoreData = std::move(score);
}

Position GameSave::ToPosition() const { return {.board = board, .undoStack{antiMoves.rbegin(), antiMoves.rend()}}; }

}  // namespace radever
