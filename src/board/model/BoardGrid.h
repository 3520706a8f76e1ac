#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "board/model/TileData.h"
#include "engine/core/Math.h"

namespace radever {

class Json;

/// The tiles of one face.
struct FaceTiles {
  int typeId = 0;
  std::vector<int> uniqueIds;
};

/// The cells of a board, a plain value. Every scan goes column by column from the left, each from the bottom.
class BoardGrid {
 public:
  static constexpr int MaxSize = 64;
  static constexpr Vec2i Nowhere{-1, -1};

  BoardGrid() = default;
  /// An empty board, of a size that `CheckSize` accepts.
  BoardGrid(int columns, int rows);
  /// Throws `std::invalid_argument` for a side below 1 or above `MaxSize`.
  static void CheckSize(int columns, int rows);

  /// An array of columns. Reading throws for one that is ragged or of an impossible size.
  Json ToJson() const;
  static BoardGrid FromJson(const Json& json);

  int Columns() const { return columns; }
  int Rows() const { return rows; }
  bool Contains(Vec2i cell) const { return cell.x >= 0 && cell.x < columns && cell.y >= 0 && cell.y < rows; }

  /// The cell must be on the board.
  TileData& operator[](Vec2i cell) { return cells[IndexOf(cell)]; }
  const TileData& operator[](Vec2i cell) const { return cells[IndexOf(cell)]; }
  /// Any cell: those off the board read as empty.
  TileData TryGetTile(Vec2i cell) const { return Contains(cell) ? (*this)[cell] : TileData{}; }
  bool HasTile(Vec2i cell) const { return !TryGetTile(cell).Empty(); }

  /// Every cell's content, the empty ones too.
  std::span<TileData> Contents() { return cells; }
  std::span<const TileData> Contents() const { return cells; }
  /// The cells that hold a tile.
  std::vector<Vec2i> OccupiedCells() const;

  /// `Nowhere` when no tile has that id.
  Vec2i GetPositionByUId(int uniqueId) const;
  int GetTilesLeft() const;
  bool Empty() const;
  bool HalfEmpty() const { return GetTilesLeft() <= columns * rows / 2; }
  /// The tiles grouped by face, faces and tiles in the order in which the scan meets them.
  std::vector<FaceTiles> GroupByFace() const;

  bool operator==(const BoardGrid&) const = default;

 private:
  std::size_t IndexOf(Vec2i cell) const {
    const int index = cell.x * rows + cell.y;
    return static_cast<std::size_t>(index);
  }

  int columns = 0;
  int rows = 0;
  std::vector<TileData> cells;
};

}  // namespace radever
