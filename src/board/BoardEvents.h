#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "board/model/BoardGrid.h"
#include "board/model/GameMode.h"
#include "board/model/Move.h"

// What the board tells the rest of the game.
namespace radever {

struct GameSave;

/// A board has been dealt and counted; no special tiles are on it yet, and nothing of it is shown.
struct GenerateBoardCompleteEvent {
  GameMode Mode = GameMode::Normal;
};

/// The board in the model is to be shown.
struct BoardBuildEvent {
  bool animated = false;
  float delay = 0;  ///< Seconds before the animation.
  BoardGrid board;
  std::shared_ptr<const GameSave> save;  ///< The game being resumed; null for a new one.
  bool keepScore = false;
};

/// The last step of every way into a game.
struct GameStartEvent {
  GameMode mode = GameMode::Normal;
  int difficulty = 0;
  bool isSave = false;
};

struct ClearBoardEvent {};
struct ShuffleEvent {};
/// A tap or a drag made no pair.
struct InvalidMoveEvent {};
/// A hint or a shuffle was used.
struct UsePropQuestData {};

/// These tiles have been put into their cells by a move.
struct UpdateTilesEvent {
  std::vector<TileData> updatedTiles;
};

/// A move has been applied and has several partners, from which the player must choose.
struct StartMultiPairEvent {
  TileData tileData;
  std::vector<TileData> tilesCanPair;
  Move move;
};

/// A pair has left the model.
struct TilesPairedEvent {
  TileData tile1;  ///< The tile that was tapped or dragged.
  TileData tile2;
  int distance = 0;           ///< In cells, from where the move began to the partner.
  bool breakThrough = false;  ///< It was the only pair left to make, and now there are several.
};

/// Follows every `TilesPairedEvent`; the view answers with `TilesClampedEvent`.
struct TilesPreClampedEvent {
  TileData tile1;
  TileData tile2;
};

struct TilesClampedEvent {
  TileData tile1;
  TileData tile2;
  Vec3 center{};  ///< Where the pair meets, in the world.
};

enum class UndoType { Default, MultiCancel };

struct UndoTilesEvent {
  std::vector<TileData> updatedTiles;    ///< Every tile put back into a cell, the partner first; one may come twice.
  std::vector<TileData> recoveredTiles;  ///< The pair that returns to the board; empty after a cancelled choice.
  UndoType type = UndoType::Default;
};

struct UpdateUndoStatusEvent {
  bool canUndo = false;
};

struct HintEvent {
  HintType hintType = HintType::TapHorizontal;
  Move move;
  std::vector<TileData> tilesForMoving;  ///< The tile to tap, or the run to slide with the dragged tile first.
  std::vector<TileData> tilesForPairing;
  bool firstRun = false;
  std::function<void()> wrongTileClick;  ///< Only the tutorial has one.
};

/// The score was reset, restored or taken back.
struct UpdateScoreEvent {
  int currentScore = 0;
};

/// The combo was reset. A running one travels in `UpdateScoreWithAnimEvent`.
struct UpdateComboEvent {
  int currentCombo = 0;
};

/// A pair has scored.
struct UpdateScoreWithAnimEvent {
  int scoreAdd = 0;
  int currentScore = 0;
  int currentCombo = 0;
  Vec3 center{};
  bool breakThrough = false;
};

}  // namespace radever
