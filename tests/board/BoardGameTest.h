/*
 * Gives board tests a started game with short ways to act on it and read it back. Actions go in as
 * commands, state comes from the services, and events can be gathered in a list. Picture and
 * CurrentPosition dereference the board, so there has to be one before they are called.
 */
#pragma once

#include <memory>
#include <vector>

#include "Boards.h"
#include "board/BoardEvents.h"
#include "board/IBoardDataService.h"
#include "board/IGameScoreService.h"
#include "board/IGameService.h"
#include "board/commands/AidCommands.h"
#include "board/commands/PlayCommands.h"
#include "board/commands/StartCommands.h"
#include "board/levels/INormalLevelService.h"
#include "support/GameTest.h"

namespace radever {

/// The whole game, played through its commands rather than by touch.
class BoardGameTest : public GameTest, public virtual Tracked {
 protected:
  BoardGameTest() { Start(); }

  IBoardDataService& BoardData() const { return GetService<IBoardDataService>(); }
  IGameService& Game() const { return GetService<IGameService>(); }
  INormalLevelService& Levels() const { return GetService<INormalLevelService>(); }
  int Score() const { return GetService<IGameScoreService>().Score(); }
  std::string Picture() const { return PictureOf(*BoardData().Board()); }
  Position CurrentPosition() const { return {*BoardData().Board(), BoardData().UndoStack()}; }

  /// Opens a Normal game on that board.
  void Open(BoardGrid board) {
    // Only the board is filled in; the rest of the save keeps its defaults.
    const auto save = std::make_shared<NormalGameSave>();
    save->board = std::move(board);
    SendCommand<CmdStartSave>(save);
  }

  bool TapTile(int x, int y) {
    // A tap gives just the starting cell and leaves the move's other fields at their defaults.
    return SendCommand<CmdClickRequest>({BoardData().TryGetTile({x, y}), {.from = {x, y}}});
  }
  bool DragTile(Vec2i from, Vec2i direction, int distance) {
    return SendCommand<CmdMoveTileRequest>({BoardData().TryGetTile(from), {from, direction, distance}});
  }

  /// Makes the first valid move, with its first partner, that many times.
  void PlayPairs(int count) {
    for (int i = 0; i < count; ++i) {
      // Throws when no valid move is left, so asking for too many pairs fails the test.
      const radever::Move move = BoardData().ValidMoves().at(0);
      const TileData tile = BoardData().TryGetTile(move.from);
      const TileData partner = BoardData().CheckMove(tile, move).at(0);
      SendCommand<CmdTilesPaired>({tile, partner, BoardData().ApplyMove(move), move});
    }
  }

  /// The events of a type from now on.
  template <class Event>
  const std::vector<Event>& Record() {
    const auto heard = std::make_shared<std::vector<Event>>();
    RegisterEvent(this, [heard](const Event& event) { heard->push_back(event); });
    // The handler shares ownership of the list, so it lives while the handler does. Bind the
    // result by reference, as a copy would miss later events.
    return *heard;
  }
};

}  // namespace radever
