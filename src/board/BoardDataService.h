/*
 * Wraps one Position and caches the moves found on it. Most calls go straight through to the
 * position or its board; the rest live in the source file, where changes are followed by a
 * recount. SetBoard, ApplyMove and RemoveTiles change tiles without one, so the cached moves stay
 * those of the earlier board until UpdateValidMoves is called.
 */
#pragma once

#include "board/IBoardDataService.h"
#include "board/model/MoveRules.h"

namespace radever {

/// Holds the running game's `Position` and keeps its valid moves at hand.
class BoardDataService : public AbstractService, public IBoardDataService {
 public:
  // A grid without columns stands for no board, so the pointer must be checked before use.
  const BoardGrid* Board() const override { return position.board.Columns() > 0 ? &position.board : nullptr; }
  // No value becomes an empty grid. The undo records are left as they are, so a caller that brings
  // in another board has to replace them too.
  void SetBoard(std::optional<BoardGrid> board) override { position.board = std::move(board).value_or(BoardGrid{}); }
  const std::vector<AntiMove>& UndoStack() const override { return position.undoStack; }
  void SetUndoStack(std::vector<AntiMove> records) override { position.undoStack = std::move(records); }

  const std::vector<Move>& ValidMoves() const override { return valid.moves; }
  BindableProperty<int>& ValidMoveCount() override { return validMoveCount; }
  void UpdateValidMoves() override;

  TileData TryGetTile(Vec2i cell) const override { return position.board.TryGetTile(cell); }
  Vec2i GetPositionByUId(int uniqueId) const override { return position.board.GetPositionByUId(uniqueId); }
  std::vector<TileData> CollectNumbersInDirection(Vec2i start, Vec2i unitDirection) const override;
  int GetMaxDistance(Vec2i from, Vec2i unitDirection) const override;
  std::vector<Move> GetPossibleMoves(TileData tile) const override;
  std::vector<TileData> CheckMove(TileData moveTarget, const Move& move) const override;
  bool BoardEmpty() const override { return position.board.Empty(); }
  bool BoardHalfEmpty() const override { return position.board.HalfEmpty(); }
  int GetTilesLeft() const override { return position.board.GetTilesLeft(); }
  std::vector<FaceTiles> GetBoardTypeUIdMap() const override { return position.board.GroupByFace(); }

  std::vector<TileData> ApplyMove(const Move& move) override { return position.ApplyMove(move); }
  void RemoveTiles(std::span<const TileData> tiles) override { position.RemoveTiles(tiles); }

  void PlayPair(const Move& move) override;
  UndoResult Undo() override;
  void ShuffleBoard() override;
  void RefaceTiles(std::span<const int> uniqueIds, int typeId) override;
  // The ids come from the position and not from the board alone, because undo records hold tiles
  // as well.
  void ReplaceFace(int oldTypeId, int newTypeId) override { RefaceTiles(position.TilesOfFace(oldTypeId), newTypeId); }

  bool HalfGame() const override { return halfGame; }
  void SetHalfGame(bool value) override { halfGame = value; }
  bool HintFlag() const override { return hintFlag; }
  void SetHintFlag(bool value) override { hintFlag = value; }

 private:
  Position position;
  rules::ValidMoves valid;
  BindableProperty<int> validMoveCount;
  // Set from outside and kept through an undo, unlike BoardHalfEmpty, which asks the board as it
  // is now.
  bool halfGame = false;
  bool hintFlag = false;
};

}  // namespace radever
