// What a frame of scrolling costs the CPU, drawing apart. It must not grow with the length of the list.

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/toolkit/Canvas.h"
#include "engine/toolkit/Image.h"
#include "platform/desktop/HeadlessDevice.h"
#include "support/TempFolder.h"
#include "ui/scroller/InfiniteScroller.h"

namespace radever {
namespace {

struct Rows : IInfiniteScrollerDelegate {
  explicit Rows(int count) : count(count) {}

  int GetNumberOfCells(InfiniteScroller&) override { return count; }
  float GetCellViewSize(InfiniteScroller&, int) override { return 140; }
  IInfiniteScrollerCellView* GetCellView(InfiniteScroller& scroller, int, int) override {
    return scroller.GetCellView<InfiniteScrollerCellView>(rowTemplate);
  }

  int count;
  CellTemplate rowTemplate = [] {
    return Draft{"Row"}.With<InfiniteScrollerCellView>().Child(Draft{}.Stretch().With<Image>());
  };
};

void ScrollingFrame(benchmark::State& state) {
  constexpr float sweep = 10'000, stepEachFrame = 50;
  const TempFolder folder;
  platform::HeadlessDevice device{{.dataDir = folder.Path()}};
  Engine engine{device};
  Rows rows{static_cast<int>(state.range())};
  InfiniteScroller* list = nullptr;
  Instantiate(Draft{}.With<Canvas>().Child(Draft{}.Stretch().With<InfiniteScroller>({.spacing = 10}).Bind(list)));
  list->SetDelegate(&rows);
  list->ReloadData();

  // To and fro over the same distance in the middle of either list.
  const float origin = (list->ScrollSize() - sweep) / 2;
  float travelled = 0;
  for (auto _ : state) {
    travelled = std::fmod(travelled + stepEachFrame, 2 * sweep);
    list->SetScrollPosition(origin + std::abs(travelled - sweep));
    engine.Frame(1. / 60, Engine::Drawing::Never);
  }
  state.counters["views"] = list->ActiveCellCount();
}
BENCHMARK(ScrollingFrame)->Arg(100)->Arg(100'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace radever
