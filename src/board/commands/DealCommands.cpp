/*
 * Turns level data into a board in the model, prepares it for showing, and tries out seeds in
 * bulk. Dealing fills the board service and announces it; building comes later, makes sure that
 * there is something to play and hands a copy of the board to the view. The sweep deals through
 * the same command but skips the building, and has CmdAutoPlay play each board on the model alone.
 */
#include "board/commands/DealCommands.h"

#include "board/BoardEvents.h"
#include "board/IBoardDataService.h"
#include "board/IGameService.h"
#include "board/commands/AidCommands.h"
#include "board/commands/PlayCommands.h"
#include "board/model/Deal.h"
#include "engine/Engine.h"
#include "framework/SubtractiveRandom.h"
#include "framework/json/JsonSerializer.h"
#include "platform/Log.h"
#include "platform/Window.h"
#include "player/messages/MessageCommands.h"

namespace radever {

std::vector<Vec2i> CmdGetPosList::Execute(std::string text) {
  try {
    return FromJsonText<std::vector<Vec2i>>(text);
  } catch (const JsonError& error) {
    Log::Error("Failed to deserialize position list: {}", error.what());
    return {};
  }
}

void CmdGenerateBoardData::Execute(DealOptions deal) {
  auto& boardData = GetService<IBoardDataService>();
  const int seed = deal.seed != 0 ? deal.seed : SubtractiveRandom::FreshSeed();
  boardData.SetBoard(rules::Deal(deal.column, deal.row, deal.cells, seed));
  boardData.SetHalfGame(false);
  // SetBoard does not recount, and receivers of the event may ask for the moves.
  boardData.UpdateValidMoves();
  SendEvent(GenerateBoardCompleteEvent{GetService<IGameService>().GameMode()});
}

void CmdBuildBoard::Execute(Args args) {
  auto& boardData = GetService<IBoardDataService>();
  if (!boardData.Board()) throw std::logic_error("There is no board to build: deal or load one first.");
  // The pairs that are played in advance for an offer-wall player can be all that a small board has.
  if (boardData.BoardEmpty()) boardData.Undo();
  // Also covers a resumed board that is stuck; the shuffle then drops its undo records.
  if (boardData.ValidMoves().empty()) boardData.ShuffleBoard();

  boardData.SetHintFlag(false);
  SendEvent(BoardBuildEvent{args.animated, args.animDelay, *boardData.Board(), std::move(args.save), args.keepScore});
}

Task<> CmdGenerateLevels::Execute(SeedSweep sweep) {
  // Checked up front, because Redeal clears the running board before it deals.
  BoardGrid::CheckSize(sweep.column, sweep.row);
  // At least one game for each seed, which also keeps the rate from dividing by zero.
  const int attempts = std::max(sweep.maxAttempts, 1);
  std::string report;
  // Unsigned, so that the sweep may run past the highest seed.
  for (auto next = static_cast<unsigned>(sweep.seed);; ++next) {
    const auto seed = static_cast<int>(next);
    int pairs = 0;
    int wins = 0;
    for (int tries = 0; tries < attempts; ++tries) {
      pairs = Redeal({sweep.column, sweep.row, sweep.cells, seed});
      co_await SendCommand<CmdAutoPlay>({.token = sweep.token, .onlyData = true});
      // Adds 1 for a cleared board and 0 otherwise.
      wins += GetService<IBoardDataService>().BoardEmpty();
      // Gives the program a frame between games, as each one is played without a pause.
      co_await NextFrame();
      // Leaves before the current seed's line is written, so the report holds finished seeds only.
      if (sweep.token.IsCancellationRequested()) {
        Log::Info(report);
        co_return CurrentDevice().Window().SetClipboard(report);
      }
    }
    // With 3 wins in 8 attempts this reads "37.50 %".
    const std::string rate = fmt::format("{:.2f} %", 100.0 * wins / attempts);
    SendCommand<CmdPopMsg>(
        fmt::format("列{} 行{} 种子{} 有效步数{} 胜率{}", sweep.column, sweep.row, seed, pairs, rate));
    report += fmt::format("{}\t{}\t{}\t{}\t{}\n", sweep.column, sweep.row, seed, pairs, rate);
  }
}

int CmdGenerateLevels::Redeal(DealOptions deal) {
  SendCommand<CmdClearBoard>();
  SendCommand<CmdGenerateBoardData>(std::move(deal));
  SendEvent(GameStartEvent{.mode = GetService<IGameService>().GameMode()});
  // Read before any move is made, so it is the count of the opening position.
  return GetService<IBoardDataService>().ValidMoveCount().Value();
}

}  // namespace radever
