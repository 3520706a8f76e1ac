// The rules on the largest board of the tables. Averages hide the hitch that a player would feel, so each benchmark
// times its calls one by one and also reports the 99th percentile.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "board/model/Deal.h"
#include "board/model/MoveRules.h"
#include "board/model/Position.h"
#include "board/model/Shuffle.h"
#include "framework/SubtractiveRandom.h"

namespace radever {
namespace {

class Samples {
 public:
  void Time(benchmark::State& state, auto call) {
    const auto start = std::chrono::steady_clock::now();
    call();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
    seconds.push_back(took.count());
  }

  void Report(benchmark::State& state) {
    std::ranges::sort(seconds);
    state.counters["p99_us"] = seconds[seconds.size() * 99 / 100] * 1e6;
  }

 private:
  std::vector<double> seconds;
};

/// Random games on 10 by 14, one after the other, so that every stage of a game is measured.
class EndlessGame {
 public:
  const BoardGrid& Board() const { return position.board; }

  Move NextMove() {
    while (valid.moves.empty()) {
      position = {.board = rules::Deal(10, 14, {}, ++seed)};
      valid = rules::FindValidMoves(position.board);
    }
    return valid.moves[random.NextIndex(valid.moves.size())];
  }

  void Play(const Move& move) {
    position.PlayPair(move);
    valid = rules::FindValidMoves(position.board);
  }

 private:
  SubtractiveRandom random{1};
  int seed = 0;
  Position position;
  rules::ValidMoves valid;
};

void PairWithRecount(benchmark::State& state) {
  EndlessGame game;
  Samples samples;
  for ([[maybe_unused]] const auto iteration : state) {
    const Move move = game.NextMove();
    samples.Time(state, [&] { game.Play(move); });
  }
  samples.Report(state);
}
BENCHMARK(PairWithRecount)->UseManualTime()->Unit(benchmark::kMicrosecond);

void ShuffleWithRecount(benchmark::State& state) {
  EndlessGame game;
  SubtractiveRandom random(2);
  Samples samples;
  for ([[maybe_unused]] const auto iteration : state) {
    const Move move = game.NextMove();
    BoardGrid board = game.Board();
    samples.Time(state, [&] {
      rules::ShuffleBoard(board, random);
      benchmark::DoNotOptimize(rules::FindValidMoves(board));
    });
    game.Play(move);
  }
  samples.Report(state);
}
BENCHMARK(ShuffleWithRecount)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace radever
