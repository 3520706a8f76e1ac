/*
 * Plays moves on a board and records what each changed cell held, so that undo can put it back. A
 * move pushes a break point and then its cell changes; removing a pair adds more records on top,
 * and undo pops down to the nearest break point. Changes of face and the check of a loaded game
 * therefore cover the records as well as the board.
 */
#include "board/model/Position.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "board/model/MoveRules.h"

namespace radever {
namespace {

void Write(Position& position, Vec2i cell, TileData content, bool isRemove = false) {
  position.undoStack.push_back(
      {.isRemove = isRemove, .pos = cell, .data = std::exchange(position.board[cell], content)});
}

/// Visits the tiles on the board and their earlier selves in the undo records.
void ForEachTile(auto& position, auto visit) {
  for (auto& content : position.board.Contents()) {
    if (!content.Empty()) visit(content);
  }
  for (auto& record : position.undoStack) {
    if (!record.data.Empty()) visit(record.data);
  }
}

bool HoldsSoundTiles(const BoardGrid& board) {
  std::vector<int> ids;
  for (const TileData& content : board.Contents()) {
    // Compares the whole value, not just `Empty()`, so a cell with an id but no face is refused
    // below.
    if (content == TileData{}) continue;
    if (content.uniqueId == 0 || !TileConst::IsFace(content.typeId)) return false;
    ids.push_back(content.uniqueId);
  }
  std::ranges::sort(ids);
  return !ids.empty() && std::ranges::adjacent_find(ids) == ids.end();
}

}  // namespace

std::vector<TileData> Position::ApplyMove(const Move& move) {
  std::vector<TileData> run = rules::CollectNumbersInDirection(board, move.from, move.direction);
  const int length = static_cast<int>(run.size());
  const Vec2i target = move.Target();
  // The run is a straight line, so if both its ends land on the board, all of it does.
  if (length > 0 && !(board.Contains(target) && board.Contains(target + move.direction * (length - 1)))) {
    throw std::out_of_range("Invalid move: out of bounds.");
  }

  undoStack.push_back({.breakPoint = true});
  // The whole run is lifted before any of it is put down, because old and new cells can overlap:
  // three tiles sliding one cell share two.
  for (int i = 0; i < length; ++i) Write(*this, move.from + move.direction * i, TileData{});
  for (Vec2i cell = target; const TileData& tile : run) {
    Write(*this, cell, tile);
    cell += move.direction;
  }
  return run;
}

void Position::RemoveTiles(std::span<const TileData> tiles) {
  std::vector<Vec2i> cells;
  for (const TileData& tile : tiles) {
    cells.push_back(board.GetPositionByUId(tile.uniqueId));
    // Catches both an unknown id, whose `Nowhere` reads as empty, and id 0, which may find an
    // empty cell.
    if (!board.HasTile(cells.back())) throw std::out_of_range("Cannot remove a tile that is not on the board.");
  }
  for (const Vec2i cell : cells) Write(*this, cell, TileData{}, /*isRemove=*/true);
}

void Position::PlayPair(const Move& move) {
  const rules::Partners partners = rules::FindPartners(board, move);
  if (partners.empty()) throw std::invalid_argument("Cannot play a move that has no partner.");
  // Copied before the move, while both cells are still known; removal then finds the tiles by id
  // wherever they lie.
  const std::array pair{board[move.from], board[partners.front()]};
  ApplyMove(move);
  RemoveTiles(pair);
}

UndoResult Position::Undo() {
  UndoResult result;
  // Newest first matters when a cell was written twice: its oldest content must be restored last.
  while (!undoStack.empty()) {
    const AntiMove record = undoStack.back();
    undoStack.pop_back();
    if (record.breakPoint) break;
    board[record.pos] = record.data;
    if (!record.data.Empty()) result.updatedTiles.push_back(record.data);
    if (record.isRemove) result.recoveredTiles.push_back(record.data);
  }
  return result;
}

void Position::RefaceTiles(std::span<const int> uniqueIds, int typeId) {
  ForEachTile(*this, [&](TileData& tile) {
    if (std::ranges::find(uniqueIds, tile.uniqueId) != uniqueIds.end()) tile.typeId = typeId;
  });
}

std::vector<int> Position::TilesOfFace(int typeId) const {
  std::vector<int> uniqueIds;
  ForEachTile(*this, [&](const TileData& tile) {
    if (tile.typeId == typeId) uniqueIds.push_back(tile.uniqueId);
  });
  return uniqueIds;
}

bool Position::IsPlayable() const {
  // Undo writes to these cells unchecked, so they are tested before the trial undos below. Break
  // points pass with their default (0, 0).
  if (!std::ranges::all_of(undoStack, [&](const AntiMove& record) { return board.Contains(record.pos); })) return false;
  for (Position earlier = *this; HoldsSoundTiles(earlier.board); earlier.Undo()) {
    if (earlier.undoStack.empty()) return true;
  }
  return false;
}

}  // namespace radever
