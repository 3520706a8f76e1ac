#pragma once

#include <filesystem>
#include <span>
#include <vector>

#include "board/model/BoardGrid.h"
#include "levels/Search.h"

namespace radever::levels {

/// Every level of the game. `further` holds `FurtherBoards` boards for each tour level in turn.
struct Catalogue {
  std::vector<Level> normal, hard, daily, tour, further;

  std::vector<Level> All() const;
};

/// Writes the six tables, a row a line.
void WriteTables(const Catalogue& catalogue, const std::filesystem::path& folder);

/// Writes the board in the form of a saved game.
void WriteTutorial(const BoardGrid& board, const std::filesystem::path& file);

/// Writes a line for each board: its id, its clear rate and the moves that clear it. A move is its column and its row
/// as a hexadecimal digit each; a slide adds one of `RULD` and the distance.
void WriteProofs(std::span<const Level> levels, const std::filesystem::path& file);

}  // namespace radever::levels
