/*
 * Times three basic operations of the framework: a command that returns a value, an event with
 * four handlers and a property with a listener. Each benchmark does its construction and
 * registration first, then hands a single action to `Measure`, which runs it once untimed and then
 * in the timed loop. Allocations are counted for the calling thread alone.
 */
#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "framework/BindableProperty.h"
#include "framework/locator/Command.h"
#include "framework/locator/ServiceLocator.h"

namespace radever {
namespace {

struct Addends {
  int left = 0;
  int right = 0;
};

class CmdAdd : public AbstractCommand<Addends, int> {
  int Execute(Addends addends) override { return addends.left + addends.right; }
};

struct Listener : Tracked {
  void OnAddends(const Addends& event) { total += event.left; }
  void OnValue(int value) { total += value; }

  // 64 bits wide, since it grows with the calls and is not reset between iterations.
  std::int64_t total = 0;
};

/// Times the action and counts what it allocates, after one call that may set things up.
void Measure(benchmark::State& state, auto action) {
  action();
  const std::size_t before = Allocations();
  for (auto _ : state) action();
  // A total over all iterations, not an average: one allocation a call over 1000 iterations
  // reports 1000.
  const auto counted = static_cast<double>(Allocations() - before);
  state.counters["allocations"] = counted;
}

void SendCommand(benchmark::State& state) {
  ServiceLocatorBase locator;
  // Keeps the compiler from dropping the sum, 3, as unused.
  Measure(state, [&] { benchmark::DoNotOptimize(locator.SendCommand<CmdAdd>(1, 2)); });
}
BENCHMARK(SendCommand);

void SendEventToFourHandlers(benchmark::State& state) {
  ServiceLocatorBase locator;
  Listener listeners[4];
  for (Listener& listener : listeners) locator.RegisterEvent(&listener, &Listener::OnAddends);
  Measure(state, [&] { locator.SendEvent(Addends{1, 2}); });
}
BENCHMARK(SendEventToFourHandlers);

void AssignWatchedProperty(benchmark::State& state) {
  BindableProperty<int> property;
  Listener listener;
  property.Register(&listener, &Listener::OnValue);
  Measure(state, [&] { property.SetValue(1); });
}
BENCHMARK(AssignWatchedProperty);

}  // namespace
}  // namespace radever
