#pragma once

#include <vector>

#include "board/model/GameMode.h"
#include "board/model/Move.h"
#include "framework/locator/Command.h"

// The road from the player's finger to a pair, and from a pair to the end of the game.
namespace radever {

struct MoveRequest {
  TileData tile;
  Move move;
};

/// A tap. Answers whether it paired or opened a choice of partners; a miss ends the combo.
class CmdClickRequest : public AbstractCommand<MoveRequest, bool> {
 public:
  bool Execute(MoveRequest request) override;
};

/// A drag, answered like a tap. One that ends where it began is judged as a tap, but may miss unpunished.
class CmdMoveTileRequest : public AbstractCommand<MoveRequest, bool> {
 public:
  bool Execute(MoveRequest request) override;
};

struct Pairing {
  TileData tile1;  ///< The tile that was tapped or dragged.
  TileData tile2;
  std::vector<TileData> updatedTiles;  ///< What the move slid; none when that has been announced already.
  Move move;
};

/// Takes off the pair of a move that has been applied, tells everyone, and sees whether the game is over.
class CmdTilesPaired : public AbstractCommandOnlyArgs<Pairing> {
 public:
  void Execute(Pairing pairing) override;
};

struct PartnerChoice {
  TileData tile;
  std::vector<TileData> tilesCanPair;
  Move move;
};

/// Asks the player to choose; `CmdTilesPaired` or `CmdMultiPairCancel` must follow.
class CmdStartMultiPair : public AbstractCommandOnlyArgs<PartnerChoice> {
 public:
  void Execute(PartnerChoice choice) override;
};

/// Takes back the move that is waiting for its partner.
class CmdMultiPairCancel : public AbstractCommand<> {
 public:
  void Execute() override;
};

class CmdUpdateTiles : public AbstractCommandOnlyArgs<std::vector<TileData>> {
 public:
  void Execute(std::vector<TileData> updatedTiles) override;
};

class CmdInvalidMove : public AbstractCommand<> {
 public:
  void Execute() override;
};

/// The price of a miss.
class CmdClearCombo : public AbstractCommandOnlyArgs<ErrorType> {
 public:
  void Execute(ErrorType errorType) override;
};

/// Starts the win flow when the board is empty or the tour's goal is met, else the lose flow when no move is left.
class CmdCheckGameStatus : public AbstractCommand<> {
 public:
  void Execute() override;
};

class CmdClearBoard : public AbstractCommand<> {
 public:
  void Execute() override;
};

class CmdUpdateUndoStatus : public AbstractCommand<> {
 public:
  void Execute() override;
};

/// Notes, once a game, that half of the board is cleared.
class CmdHandleHalfGame : public AbstractCommand<> {
 public:
  void Execute() override;
};

}  // namespace radever
