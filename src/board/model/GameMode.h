#pragma once

namespace radever {

/// The numbers are stored in saved games and tables.
enum class GameMode { FirstRun = -1, Normal = 0, Hard = 1, Daily = 2, Collect = 101, Score = 102 };

enum class GameStatus { Playing, Win, Lose };

/// The kind of a miss: a tap or a drag without a partner, or a tap beside the tile that the tutorial points at.
enum class ErrorType { Click, Drag, ClickOthers };

/// Whether the mode is one of the two kinds of level on the weekly tour.
constexpr bool IsTourMode(GameMode mode) { return mode == GameMode::Collect || mode == GameMode::Score; }

}  // namespace radever
