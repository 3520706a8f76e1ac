/*
 * Fills a board from a prepared list of faces, drawing one at random for each cell that gets a
 * tile. One generator, seeded once, picks the first face and then makes the draws row by row from
 * the bottom, so changing the order of either changes the board that a seed gives.
 */
#include "board/model/Deal.h"

#include <algorithm>

#include "framework/SubtractiveRandom.h"

namespace radever::rules {
namespace {

constexpr int TilesPerFace = 4;

std::vector<int> ListFaces(int count, int firstFace) {
  std::vector<int> faces;
  faces.reserve(static_cast<std::size_t>(std::max(count, 0)));
  // Wraps after the last face: from 41, ten tiles get 41 four times, 42 four times and 1 twice.
  for (int i = 0; i < count; ++i) faces.push_back((firstFace - 1 + i / TilesPerFace) % TileConst::LastFace + 1);
  return faces;
}

int TakeAny(std::vector<int>& faces, SubtractiveRandom& random) {
  const auto taken = faces.begin() + random.Next(0, static_cast<int>(faces.size()));
  const int face = *taken;
  faces.erase(taken);
  return face;
}

}  // namespace

BoardGrid Deal(int columns, int rows, std::span<const Vec2i> cells, int seed) {
  BoardGrid board(columns, rows);
  const auto getsTile = [&](Vec2i cell) {
    if (!cells.empty()) return std::ranges::find(cells, cell) != cells.end();
    return columns * rows % 2 == 0 || cell != Vec2i{columns / 2, rows / 2};
  };

  SubtractiveRandom random(seed);
  // Rounds an odd board down to leave out its centre: 5 by 5 gives 24.
  const int count = cells.empty() ? columns * rows / 2 * 2 : static_cast<int>(cells.size());
  std::vector<int> faces = ListFaces(count, random.Next(TileConst::FirstFace, TileConst::LastFace + 1));
  int uniqueId = 0;
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      if (getsTile({x, y})) board[{x, y}] = {.uniqueId = ++uniqueId, .typeId = TakeAny(faces, random)};
    }
  }
  return board;
}

}  // namespace radever::rules
