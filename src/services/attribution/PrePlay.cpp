/*
 * Rearranges a dealt board until it has a move, plays off the pairs it offered at that point, and
 * shuffles if none remain.
 */
#include "services/attribution/PrePlay.h"

#include "board/IBoardDataService.h"
#include "board/IGameService.h"

namespace radever {
namespace {

/// Counting cells row by row, swaps each even run of `stride` cells with the run after it.
BoardGrid SwapRuns(BoardGrid grid, int stride) {
  const auto cell = [&](int index) -> TileData& { return grid[{index % grid.Columns(), index / grid.Columns()}]; };
  for (int index = 0; index + stride < grid.Columns() * grid.Rows(); ++index) {
    // With stride 2, cells 0 and 1 swap with 2 and 3, then 4 and 5 with 6 and 7; a cell whose
    // partner would lie past the end stays.
    if (index / stride % 2 == 0) std::swap(cell(index), cell(index + stride));
  }
  return grid;
}

void RearrangeUntilMovable(IBoardDataService& board) {
  const int cells = board.Board()->Columns() * board.Board()->Rows();
  // Each pass rearranges the previous result, not the original deal.
  for (int stride = 1; stride < cells && board.ValidMoves().empty(); ++stride) {
    board.SetBoard(SwapRuns(*board.Board(), stride));
    board.UpdateValidMoves();
  }
}

}  // namespace

void PrePlay(IBoardDataService& board, const IGameService& game) {
  if (!board.Board()) return;
  RearrangeUntilMovable(board);
  // Walks a copy, so the list may change while pairs are played.
  for (const Move& move : std::vector{board.ValidMoves()}) {
    if (board.GetTilesLeft() <= 2 || game.GameStatus() != GameStatus::Playing) break;
    // An earlier pair may have used up this one, so it must still be listed.
    if (std::ranges::count(board.ValidMoves(), move) > 0) board.PlayPair(move);
  }
  if (board.ValidMoves().empty()) board.ShuffleBoard();
}

}  // namespace radever
