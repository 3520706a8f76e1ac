// What a frame costs the CPU, the graphics driver apart, on a scene busier than any of the game's.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "Allocations.h"
#include "engine/Engine.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/toolkit/Text.h"
#include "platform/desktop/HeadlessDevice.h"
#include "support/TempFolder.h"

namespace radever {
namespace {

constexpr double FrameSeconds = 1. / 60;

/// A background, 300 sprites from several atlases and 30 outlined texts.
struct BusyScene {
  TempFolder folder;
  platform::HeadlessDevice device{{.dataDir = folder.Path()}};
  Engine engine{device};
  std::vector<Node*> sprites;

  BusyScene() {
    const Draft canvas = Draft{}.Scaled(1 / 192.f).With<SpriteRenderer>({.sprite = LoadSprite("bg_0")});
    for (int number = 0; number < 300; ++number) {
      // Neighbours in the list take their pictures from different places: 0 is the sparkle, 1 is
      // `tiles_0/1`, 2 is `tiles_1/2`, and 3 is the sparkle again.
      const auto address = number % 3 == 0 ? "sparkle" : fmt::format("tiles_{}/{}", number % 3 - 1, number % 43);
      canvas.Child(Draft{}.With<SpriteRenderer>({.sprite = LoadSprite(address)}).Bind(sprites));
    }
    for (int number = 0; number < 30; ++number) {
      canvas.Child(Draft{}
                       .Size(600, 60)
                       .At(0, 60.f * number - 870)
                       .With<Text>({.text = fmt::format("Level {} cleared", number), .style = {.outline = 3}}));
    }
    Instantiate(canvas);
    // Must follow `Instantiate`: the draft only describes the nodes, and `sprites` has none to
    // move before they are made.
    Move();
    engine.Frame(FrameSeconds);
  }

  void Move() {
    const auto sway = static_cast<float>(std::sin(Time::Now()));
    for (int number = 0; Node * sprite : sprites) {
      // A grid of 15 columns, -7 to 7, and 20 rows, -10 to 9. Sprite 17 is in column 2 and row 1,
      // so it sits at (-5, -9) times the spacing. The spacing sways between 64 and 66, which
      // shifts each sprite but number 157, at the centre.
      sprite->SetLocalPosition(Vec2(number % 15 - 7, number / 15 - 10) * (65 + sway));
      ++number;
    }
  }
};

void MovingFrame(benchmark::State& state) {
  BusyScene scene;
  for (auto _ : state) {
    scene.Move();
    scene.engine.Frame(FrameSeconds, Engine::Drawing::Never);
    // The frame above is told not to draw, so the picture's preparation is asked for here and
    // counts towards the time.
    Renderer::Current().PrepareScreen();
  }
  state.counters["drawCalls"] = Renderer::Current().DrawCalls();
}
BENCHMARK(MovingFrame)->Unit(benchmark::kMillisecond);

void MovingFrameWithTheDriver(benchmark::State& state) {
  BusyScene scene;
  for (auto _ : state) {
    scene.Move();
    scene.engine.Frame(FrameSeconds);
    // Reading a pixel waits until the picture is really finished.
    scene.device.Gpu().ReadPixels(platform::Gpu::TextureId::None, 1, 1);
  }
}
// CPU time is taken for the whole process, since a driver may work on threads of its own, and real
// time sets the number of iterations, since waiting for the picture need not use the CPU.
BENCHMARK(MovingFrameWithTheDriver)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void StillFrame(benchmark::State& state) {
  BusyScene scene;
  scene.engine.Frame(FrameSeconds);
  std::size_t draws = 0;
  std::size_t allocated = 0;
  for (auto _ : state) {
    // Read on both sides of the frame, so that only what the frame itself allocates on this thread
    // is added.
    const std::size_t before = Allocations();
    draws += scene.engine.Frame(FrameSeconds) ? 1 : 0;
    allocated += Allocations() - before;
  }
  state.counters["allocations"] = static_cast<double>(allocated);
  state.counters["draws"] = static_cast<double>(draws);
}
BENCHMARK(StillFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace radever
