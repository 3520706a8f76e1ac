#pragma once

#include <vector>

#include "engine/core/Math.h"

/// The level design: which board each level asks for and how hard it should be. How hard a board is, is told by its
/// clear rate: the per cent of games in which random play clears it.
namespace radever::levels {

/// A board that is yet to be found.
struct Plan {
  int id = 0;  ///< Of its row in the table of boards.
  Vec2i size{0, 0};
  std::vector<Vec2i> cells;  ///< None for a full board.
  int clearRate = 0;
  int tolerance = 5;

  int Tiles() const { return cells.empty() ? size.x * size.y / 2 * 2 : static_cast<int>(cells.size()); }
};

inline constexpr int NormalLevels = 500;
inline constexpr int HardLevels = 200;
inline constexpr int DailyLevels = 366;
inline constexpr int TourLevels = 182;
/// The boards from which a tour level draws when its first is cleared before the goal is met.
inline constexpr int FurtherBoards = 2;

/// Levels and days count from 1, further boards from 0.
Plan NormalPlan(int level);
Plan HardPlan(int level);
Plan DailyPlan(int day);
Plan TourPlan(int level);
Plan FurtherTourPlan(int level, int board);

/// The grade that the player is shown, 0 to 3.
int DifficultyOf(int clearRate);

}  // namespace radever::levels
