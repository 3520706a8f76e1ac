#pragma once

#include <span>
#include <vector>

#include "board/model/BoardGrid.h"
#include "board/model/Move.h"

namespace radever {

/// What an undo changed.
struct UndoResult {
  /// Every tile that was put into a cell, last change first. The tile that moved and paired is named twice.
  std::vector<TileData> updatedTiles;
  /// Those of them that had left the board: the partner, then the tile that moved.
  std::vector<TileData> recoveredTiles;
};

/// A board with the way back to its deal. A plain value: to try something out, play on a copy.
struct Position {
  BoardGrid board;
  std::vector<AntiMove> undoStack;  ///< The top is the last element.

  /// Opens an undo step, slides the run and returns it. The move is not judged; one that has no direction or would
  /// leave the board throws before anything changes.
  std::vector<TileData> ApplyMove(const Move& move);

  /// Takes tiles off as part of the open undo step. Throws, before anything changes, if one is not on the board.
  void RemoveTiles(std::span<const TileData> tiles);

  /// Makes a valid move and takes its tile off with the first partner.
  void PlayPair(const Move& move);

  /// Takes back the last move, with its pair if it made one.
  UndoResult Undo();

  /// Whether the last move still waits for the player to choose its partner.
  bool AwaitsPartner() const { return !undoStack.empty() && !undoStack.back().isRemove; }

  /// Gives tiles a new face, in the undo records too, so that no undo brings the old one back.
  void RefaceTiles(std::span<const int> uniqueIds, int typeId);

  /// The tiles of a face, on the board or waiting in the undo records; one may be named more than once.
  std::vector<int> TilesOfFace(int typeId) const;

  /// Whether play can go on from here and from every undo: there are tiles, all with known faces and ids of their own.
  bool IsPlayable() const;

  bool operator==(const Position&) const = default;
};

}  // namespace radever
