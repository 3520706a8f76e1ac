/*
 * Keeps a board in one flat vector, column after column, with cell (x, y) at x * rows + y. Saving
 * cuts the vector into columns, loading joins them again, and the search by id turns an index back
 * into a cell. The lists of cells and faces follow the same order.
 */
#include "board/model/BoardGrid.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "framework/json/JsonSerializer.h"

namespace radever {

BoardGrid::BoardGrid(int columns, int rows) : columns(columns), rows(rows) {
  // Must come before the resize, where a negative side would turn into a huge unsigned size.
  CheckSize(columns, rows);
  cells.resize(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
}

void BoardGrid::CheckSize(int columns, int rows) {
  if (std::min(columns, rows) < 1 || std::max(columns, rows) > MaxSize) {
    throw std::invalid_argument(
        fmt::format("A board cannot be {} by {} cells: give each side from 1 to {}.", columns, rows, MaxSize));
  }
}

Json BoardGrid::ToJson() const {
  std::vector<std::vector<TileData>> stored;
  // A default board has no rows, but no cells either, so the loop ends before a step of zero could
  // matter.
  for (auto column = cells.begin(); column != cells.end(); column += rows) stored.emplace_back(column, column + rows);
  return radever::ToJson(stored);
}

BoardGrid BoardGrid::FromJson(const Json& json) {
  const auto stored = radever::FromJson<std::vector<std::vector<TileData>>>(json);
  BoardGrid board(static_cast<int>(stored.size()), stored.empty() ? 0 : static_cast<int>(stored.front().size()));
  for (auto next = board.cells.begin(); const std::vector<TileData>& column : stored) {
    // Checked before the copy, since a longer column would run into the next one or past the end.
    if (std::ssize(column) != board.rows) throw JsonError("The columns of a board differ in height");
    next = std::ranges::copy(column, next).out;
  }
  return board;
}

std::vector<Vec2i> BoardGrid::OccupiedCells() const {
  std::vector<Vec2i> occupied;
  for (int x = 0; x < columns; ++x) {
    for (int y = 0; y < rows; ++y) {
      if (HasTile({x, y})) occupied.emplace_back(x, y);
    }
  }
  return occupied;
}

Vec2i BoardGrid::GetPositionByUId(int uniqueId) const {
  // Empty cells normally carry id 0, so a search for 0 can return an empty cell instead of
  // `Nowhere`.
  const auto found = std::ranges::find(cells, uniqueId, &TileData::uniqueId);
  if (found == cells.end()) return Nowhere;
  const auto index = static_cast<int>(found - cells.begin());
  // With 5 rows, index 13 is column 2, row 3.
  return {index / rows, index % rows};
}

int BoardGrid::GetTilesLeft() const {
  return static_cast<int>(std::ranges::count_if(cells, std::not_fn(&TileData::Empty)));
}

bool BoardGrid::Empty() const { return std::ranges::all_of(cells, &TileData::Empty); }

std::vector<FaceTiles> BoardGrid::GroupByFace() const {
  std::vector<FaceTiles> faces;
  for (const TileData& tile : cells) {
    if (tile.Empty()) continue;
    const auto known = std::ranges::find(faces, tile.typeId, &FaceTiles::typeId);
    FaceTiles& face = known != faces.end() ? *known : faces.emplace_back(FaceTiles{.typeId = tile.typeId});
    face.uniqueIds.push_back(tile.uniqueId);
  }
  return faces;
}

}  // namespace radever
