#include "board/model/Shuffle.h"

#include <algorithm>
#include <utility>

#include "board/model/MoveRules.h"
#include "board/model/Position.h"
#include "framework/SubtractiveRandom.h"

namespace radever::rules {
namespace {

constexpr int MixingSwaps = 100;
constexpr int ProbingSwaps = 1000;
constexpr int PairsPerProbe = 10;

/// Two matching tiles are all it takes: among any two or more occupied cells, one can see or slide into line with
/// another, so random swaps reach a move sooner or later.
bool HasMatchingTiles(const BoardGrid& board) {
  return std::ranges::any_of(board.GroupByFace(), [](const FaceTiles& face) { return face.uniqueIds.size() > 1; });
}

/// Row by row from the bottom, each row from the left.
std::vector<Vec2i> CellsToMix(const BoardGrid& board) {
  std::vector<Vec2i> cells;
  for (int y = 0; y < board.Rows(); ++y) {
    for (int x = 0; x < board.Columns(); ++x) {
      if (board.HasTile({x, y})) cells.emplace_back(x, y);
    }
  }
  return cells;
}

/// Draws two of the cells and swaps their tiles. False when it drew the same one twice.
bool SwitchTwoTiles(BoardGrid& board, std::span<const Vec2i> cells, SubtractiveRandom& random) {
  const Vec2i pos1 = cells[random.NextIndex(cells.size())];
  const Vec2i pos2 = cells[random.NextIndex(cells.size())];
  std::swap(board[pos1], board[pos2]);
  return pos1 != pos2;
}

}  // namespace

ShuffleOutcome ShuffleBoard(BoardGrid& board, SubtractiveRandom& random) {
  if (!HasMatchingTiles(board)) return ShuffleOutcome::Impossible;

  const std::vector<Vec2i> cells = CellsToMix(board);
  for (int pass = 0; pass < MixingSwaps; ++pass) SwitchTwoTiles(board, cells, random);
  for (int pass = 0; pass < ProbingSwaps; ++pass) {
    if (SwitchTwoTiles(board, cells, random) && CanMoveSteps(board, PairsPerProbe)) return ShuffleOutcome::Promising;
  }
  while (!FirstValidMove(board)) SwitchTwoTiles(board, cells, random);
  return ShuffleOutcome::CanMove;
}

bool CanMoveSteps(const BoardGrid& board, int steps) {
  Position trial{.board = board};
  for (int step = 0; step < steps && !trial.board.Empty(); ++step) {
    const std::optional<Move> move = FirstValidMove(trial.board);
    if (!move) return false;
    trial.PlayPair(*move);
  }
  return true;
}

}  // namespace radever::rules
