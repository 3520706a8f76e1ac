// The Collect Challenge at its most expensive: rivals who have played for a whole day, and their list in motion.

#include <benchmark/benchmark.h>

#include "app/App.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "events/collect/CollectChallengeActivity.h"
#include "events/collect/ICollectChallengeService.h"
#include "events/collect/UICollectChallenge.h"
#include "platform/desktop/HeadlessDevice.h"
#include "support/TempFolder.h"
#include "ui/panels/IUIService.h"

namespace radever {
namespace {

// The members are built in this order because each needs the one before: the device takes the
// folder's path, the app takes the device, and the activity is looked up only once the app exists.
struct DayOldChallenge : ICanGetLocator {
  TempFolder folder;
  platform::HeadlessDevice device{{.dataDir = folder.Path(), .clock = "2026-03-02T09:00:00"}};
  App app{device};
  CollectChallengeActivity& activity = *GetService<ICollectChallengeService>().TryGetCurrentCollectChallengeActivity();

  DayOldChallenge() {
    Scene::Current().Root().Find("Splash")->DestroyNow();
    activity.Join();
    // The clock jumps only after joining: from 09:00:00 to 09:00:01 on the next day, so 24 hours
    // and one second lie between the two.
    device.Clock().SetLocalTime("2026-03-03T09:00:01");
  }
};

void UpdateRivalsForADay(benchmark::State& state) {
  DayOldChallenge game;
  for (auto _ : state) {
    game.activity.UpdateNpcs();
    benchmark::DoNotOptimize(game.activity.npcs);
  }
}
BENCHMARK(UpdateRivalsForADay)->Unit(benchmark::kMicrosecond);

void RankingFrameInMotion(benchmark::State& state) {
  constexpr float stepEachFrame = 50;
  DayOldChallenge game;
  auto& ui = game.GetService<IUIService>();
  ui.ShowUI<UICollectChallenge>([&](UICollectChallenge& screen) { screen.SetActivity(game.activity); },
                                {.asyncLoadNew = false});
  while (ui.IsLockInput()) game.app.Engine().Frame(1. / 60, Engine::Drawing::Never);

  InfiniteScroller& list = *ui.GetUI<UICollectChallenge>()->scrollList;
  float travelled = 0;
  const auto frame = [&] {
    // Moves the list to and fro without a jump. With a scroll size of 1000, `travelled` climbs
    // from 0 to 2000 and wraps: 50 gives position 950, 1000 gives 0, 1050 gives 50, and the wrap
    // to 0 gives 1000 again.
    travelled = std::fmod(travelled + stepEachFrame, 2 * list.ScrollSize());
    list.SetScrollPosition(std::abs(travelled - list.ScrollSize()));
    game.app.Engine().Frame(1. / 60, Engine::Drawing::Never);
    Renderer::Current().PrepareScreen();
  };
  // The first picture loads the fonts and the atlases.
  frame();
  for (auto _ : state) frame();
}
BENCHMARK(RankingFrameInMotion)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace radever
