#pragma once

#include <optional>
#include <span>
#include <vector>

#include "board/model/Position.h"
#include "framework/BindableProperty.h"
#include "framework/locator/IService.h"

namespace radever {

/// The one place where the running game's tiles live. It is data alone: the commands drive it and tell the view.
/// Without a board every question is answered as for a board with no cells. The rules are in `MoveRules.h`.
class IBoardDataService : public virtual IService {
 public:
  /// Null while no game is on.
  virtual const BoardGrid* Board() const = 0;
  virtual void SetBoard(std::optional<BoardGrid> board) = 0;
  /// Every move that makes a pair, and the number of distinct pairs they reach, as of the last recount.
  virtual const std::vector<Move>& ValidMoves() const = 0;
  virtual BindableProperty<int>& ValidMoveCount() = 0;
  /// The top is the last element.
  virtual const std::vector<AntiMove>& UndoStack() const = 0;

  // These two make one undo step together, and neither recounts.
  /// Slides the run and returns it.
  virtual std::vector<TileData> ApplyMove(const Move& move) = 0;
  /// How many cells the run at `from` can slide.
  virtual int GetMaxDistance(Vec2i from, Vec2i unitDirection) const = 0;
  /// The run: the tile at `start` and the unbroken line of tiles ahead of it.
  virtual std::vector<TileData> CollectNumbersInDirection(Vec2i start, Vec2i unitDirection) const = 0;
  /// (-1, -1) when no tile has that id.
  virtual Vec2i GetPositionByUId(int uniqueId) const = 0;
  /// The tiles that the move could pair with. None, too, when the tile is not where the move starts.
  virtual std::vector<TileData> CheckMove(TileData moveTarget, const Move& move) const = 0;
  virtual void RemoveTiles(std::span<const TileData> tiles) = 0;
  virtual std::vector<Move> GetPossibleMoves(TileData tile) const = 0;
  virtual bool BoardEmpty() const = 0;

  // Each of these ends with a recount.
  /// Rearranges the tiles so that there is a move, unless no two of them match. Nothing before it can be undone.
  virtual void ShuffleBoard() = 0;
  virtual void UpdateValidMoves() = 0;
  /// Takes back the last step; with none to take back it does nothing.
  virtual UndoResult Undo() = 0;

  bool CanUndo() const { return !UndoStack().empty(); }
  /// Half of the cells have been cleared at some time in this game.
  virtual bool HalfGame() const = 0;
  virtual void SetHalfGame(bool value) = 0;
  virtual bool BoardHalfEmpty() const = 0;
  virtual int GetTilesLeft() const = 0;
  /// A hint has been shown since the last pair, so the next is free.
  virtual bool HintFlag() const = 0;
  virtual void SetHintFlag(bool value) = 0;
  virtual std::vector<FaceTiles> GetBoardTypeUIdMap() const = 0;

  /// For a resumed game.
  virtual void SetUndoStack(std::vector<AntiMove> records) = 0;
  /// Empty for a cell off the board.
  virtual TileData TryGetTile(Vec2i cell) const = 0;
  /// Makes a valid move and takes its tile off with the first partner, then recounts.
  virtual void PlayPair(const Move& move) = 0;
  /// Gives tiles a new face, which they keep through every undo, then recounts.
  virtual void RefaceTiles(std::span<const int> uniqueIds, int typeId) = 0;
  /// The same for every tile of a face, those that only an undo would bring back included.
  virtual void ReplaceFace(int oldTypeId, int newTypeId) = 0;
};

}  // namespace radever
