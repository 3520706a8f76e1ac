/*
 * Queries pass the current board to the rules and keep nothing of the answer. PlayPair,
 * ShuffleBoard, RefaceTiles and an Undo that finds a record change the position and then recount,
 * so the move list and its count describe the board again when they return.
 */
#include "board/BoardDataService.h"

#include "board/model/Shuffle.h"
#include "framework/SubtractiveRandom.h"
#include "platform/Log.h"

namespace radever {

void BoardDataService::UpdateValidMoves() {
  valid = rules::FindValidMoves(position.board);
  // Counts distinct results, not moves, since several moves can reach the same pair. The list is
  // replaced first, so whoever reads it after the count changes finds the matching moves.
  validMoveCount.SetValue(static_cast<int>(valid.moveResults.size()));
}

std::vector<TileData> BoardDataService::CollectNumbersInDirection(Vec2i start, Vec2i unitDirection) const {
  return rules::CollectNumbersInDirection(position.board, start, unitDirection);
}

int BoardDataService::GetMaxDistance(Vec2i from, Vec2i unitDirection) const {
  return rules::GetMaxDistance(position.board, from, unitDirection);
}

std::vector<Move> BoardDataService::GetPossibleMoves(TileData tile) const {
  return rules::GetPossibleMoves(position.board, GetPositionByUId(tile.uniqueId));
}

std::vector<TileData> BoardDataService::CheckMove(TileData moveTarget, const Move& move) const {
  std::vector<TileData> tilesCanPair;
  // Compared by id, because a move from an older list may start at a cell that is now empty or
  // holds another tile.
  if (TryGetTile(move.from).uniqueId != moveTarget.uniqueId) return tilesCanPair;
  for (const Vec2i cell : rules::FindPartners(position.board, move)) tilesCanPair.push_back(position.board[cell]);
  return tilesCanPair;
}

void BoardDataService::PlayPair(const Move& move) {
  position.PlayPair(move);
  UpdateValidMoves();
}

UndoResult BoardDataService::Undo() {
  if (!CanUndo()) return {};
  UndoResult undone = position.Undo();
  UpdateValidMoves();
  return undone;
}

void BoardDataService::ShuffleBoard() {
  // The records name cells, which now hold other tiles.
  position.undoStack.clear();
  SubtractiveRandom random{SubtractiveRandom::FreshSeed()};
  switch (rules::ShuffleBoard(position.board, random)) {
    case rules::ShuffleOutcome::Promising: break;
    case rules::ShuffleOutcome::CanMove: Log::Warning("Shuffle board failed, but still can move."); break;
    case rules::ShuffleOutcome::Impossible: Log::Warning("Shuffle board failed: no two tiles match."); break;
  }
  // Runs after every outcome, as the old moves name cells whose tiles have changed.
  UpdateValidMoves();
}

void BoardDataService::RefaceTiles(std::span<const int> uniqueIds, int typeId) {
  position.RefaceTiles(uniqueIds, typeId);
  UpdateValidMoves();
}

}  // namespace radever
