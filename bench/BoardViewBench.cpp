#include <benchmark/benchmark.h>

#include <algorithm>

#include "app/App.h"
#include "board/BoardEvents.h"
#include "board/IBoardDataService.h"
#include "board/commands/DealCommands.h"
#include "board/commands/PlayCommands.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "platform/desktop/HeadlessDevice.h"
#include "screens/game/UIGame.h"
#include "support/TempFolder.h"
#include "ui/panels/IUIService.h"

namespace radever {

namespace {

/// The game screen on the largest board.
struct LargestGame : ICanGetLocator {
  TempFolder folder;
  platform::HeadlessDevice device{{.dataDir = folder.Path()}};
  App app{device};

  LargestGame() {
    Scene::Current().Root().Find("Splash")->DestroyNow();
    GetService<IUIService>().ShowUI<UIGame>({}, {.asyncLoadNew = false});
    Deal();
  }

  void Deal() {
    SendCommand<CmdClearBoard>();
    SendCommand<CmdGenerateBoardData>({.column = 10, .row = 14, .seed = 1});
    SendCommand<CmdBuildBoard>({});
    SendEvent(GameStartEvent{});
    app.Engine().Frame(FrameSeconds);
  }

  void Pair() {
    auto& boardData = GetService<IBoardDataService>();
    const Move move = boardData.ValidMoves().front();
    const TileData tile = boardData.TryGetTile(move.from);
    const TileData partner = boardData.CheckMove(tile, move).front();
    SendCommand<CmdTilesPaired>({tile, partner, boardData.ApplyMove(move), move});
  }

  static constexpr double FrameSeconds = 1. / 60;
};

/// What a frame costs the CPU, the graphics driver apart, while pairs follow each other without a break: the line, the
/// petals, the spin, the points and, from the third pair on, the combo.
void PairAnimationFrame(benchmark::State& state) {
  constexpr int framesPerPair = 36, pairsPerDeal = 5;
  LargestGame game;
  int frame = 0, drawCalls = 0;
  for (auto _ : state) {
    if (frame % (framesPerPair * pairsPerDeal) == 0) {
      state.PauseTiming();
      game.Deal();
      state.ResumeTiming();
    }
    if (frame++ % framesPerPair == 0) game.Pair();
    game.app.Engine().Frame(LargestGame::FrameSeconds, Engine::Drawing::Never);
    Renderer::Current().PrepareScreen();
    drawCalls = std::max(drawCalls, Renderer::Current().DrawCalls());
  }
  state.counters["mostDrawCalls"] = drawCalls;
}
BENCHMARK(PairAnimationFrame)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace radever
