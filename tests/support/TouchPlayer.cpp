/*
 * Plays the board through the screen, as a finger would, and checks after each move that the count
 * of tiles changed. Whole games are first found by chance on a copy of the board and then replayed
 * through Play, which waits for the game screen, touches and watches the count. Cells are turned
 * into screen points just before a touch.
 */
#include "support/TouchPlayer.h"

#include <random>

#include "board/IBoardDataService.h"
#include "board/IGameService.h"
#include "board/model/MoveRules.h"
#include "board/view/Board.h"
#include "engine/render/Camera.h"
#include "support/GameTest.h"

namespace radever {
namespace {

constexpr int MaxAttempts = 2000;

/// Plays at random on copies of the board until a game ends as asked.
std::vector<Move> FindGame(const BoardGrid& board, bool clear) {
  // The generator keeps its default seed, so the same board yields the same game on every run.
  std::mt19937 random;
  for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
    Position position{board};
    std::vector<Move> game;
    for (std::vector<Move> moves; !(moves = rules::FindValidMoves(position.board).moves).empty();) {
      position.PlayPair(game.emplace_back(moves[random() % moves.size()]));
    }
    // A game ends when no move is valid; an empty board then means cleared, and tiles left mean
    // stuck.
    if (position.board.Empty() == clear) return game;
  }
  throw std::runtime_error(clear ? "Found no way to clear the board" : "Found no way to get stuck on the board");
}

}  // namespace

void TouchPlayer::Touch(const Move& move) {
  move.IsTap() ? test.Tap(CenterOf(move.from)) : test.Drag(CenterOf(move.from), CenterOf(move.Target()), 3);
}

void TouchPlayer::Play(const Move& move) {
  test.AwaitPanel("UIGame");
  const auto& boardData = test.GetService<IBoardDataService>();
  // The partners and the count are read before the touch, since the pairing takes away the tiles
  // they are about.
  const std::vector<TileData> partners = boardData.CheckMove(boardData.TryGetTile(move.from), move);
  const int tilesBefore = boardData.GetTilesLeft();

  Touch(move);
  if (partners.size() > 1) {
    test.AwaitPanel("UIMultiPair");
    test.Tap(CenterOf(boardData.GetPositionByUId(partners.front().uniqueId)));
  }
  if (!test.RunUntil([&] { return boardData.GetTilesLeft() != tilesBefore; }, 2)) {
    throw std::runtime_error(fmt::format("The move from ({}, {}) made no pair", move.from.x, move.from.y));
  }
}

void TouchPlayer::PlayPairs(int count) {
  for (int i = 0; i < count; ++i) {
    test.AwaitPanel("UIGame");
    Play(Move{test.GetService<IBoardDataService>().ValidMoves().at(0)});
  }
}

void TouchPlayer::PlayOut(bool clear) {
  test.AwaitPanel("UIGame");
  for (const Move& move : FindGame(*test.GetService<IBoardDataService>().Board(), clear)) {
    Play(move);
    // A tour level may be won with tiles left.
    if (test.GetService<IGameService>().GameStatus() != GameStatus::Playing) return;
  }
}

Vec2 TouchPlayer::CenterOf(Vec2i cell) const { return Camera::WorldToScreen(Board::Find()->CellCenter(cell)); }

}  // namespace radever
