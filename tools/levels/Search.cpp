#include "levels/Search.h"

#include <atomic>
#include <cstdlib>
#include <optional>
#include <thread>

#include "board/model/Deal.h"
#include "board/model/MoveRules.h"
#include "board/model/Position.h"
#include "framework/SubtractiveRandom.h"

namespace radever::levels {
namespace {

/// Small boards are cheap to play, so they are graded on more games.
constexpr int TilesPerGrading = 9600;
/// A deal is dropped when the first fifth of its games misses the planned rate by this much more than the tolerance.
constexpr int HopelessMiss = 10;
/// After this many deals the nearest so far will do: some shapes cannot be as hard as their size suggests.
constexpr int Patience = 40;

std::optional<Proof> PlayAtRandom(const BoardGrid& board, SubtractiveRandom& random) {
  Position position{.board = board};
  Proof proof;
  while (!position.board.Empty()) {
    const std::vector<Move> moves = rules::FindValidMoves(position.board).moves;
    if (moves.empty()) return std::nullopt;
    const Move move = moves[random.NextIndex(moves.size())];
    proof.moves.push_back(move);
    proof.score += rules::PointsPerCell * rules::PairDistance(move, rules::FindPartners(position.board, move).front());
    position.PlayPair(move);
  }
  return proof;
}

int Miss(const Level& level) { return std::abs(level.clearRate - level.plan.clearRate); }

/// Nothing for a deal that no game cleared. The proof is the lowest-scoring clear, a floor for score goals.
std::optional<Level> Grade(const Plan& plan, int seed, bool giveUpEarly) {
  const BoardGrid board = rules::Deal(plan.size.x, plan.size.y, plan.cells, seed);
  const int games = TilesPerGrading / plan.Tiles();
  SubtractiveRandom random(seed);
  Level level{.plan = plan, .seed = seed};
  int cleared = 0;
  for (int played = 1; played <= games; ++played) {
    if (std::optional<Proof> proof = PlayAtRandom(board, random)) {
      if (cleared++ == 0 || proof->score < level.proof.score) level.proof = std::move(*proof);
    }
    level.clearRate = 100 * cleared / played;
    if (giveUpEarly && played == games / 5 && Miss(level) > plan.tolerance + HopelessMiss) return std::nullopt;
  }
  return cleared > 0 ? std::optional(std::move(level)) : std::nullopt;
}

Level FindLevel(const Plan& plan) {
  constexpr int SeedsPerPlan = 10'000;
  std::optional<Level> best;
  for (int deal = 1; !best || (Miss(*best) > plan.tolerance && deal <= Patience); ++deal) {
    std::optional<Level> level = Grade(plan, plan.id * SeedsPerPlan + deal, /*giveUpEarly=*/deal < Patience - 4);
    if (level && (!best || Miss(*level) < Miss(*best))) best = std::move(level);
  }
  return *best;
}

}  // namespace

std::vector<Level> FindLevels(std::span<const Plan> plans, int threads) {
  std::vector<Level> levels(plans.size());
  std::atomic<std::size_t> next = 0;
  std::vector<std::jthread> workers;
  workers.reserve(static_cast<std::size_t>(std::max(threads, 0)));
  for (int i = 0; i < threads; ++i) {
    workers.emplace_back([&] {
      for (std::size_t index = next++; index < plans.size(); index = next++) levels[index] = FindLevel(plans[index]);
    });
  }
  workers.clear();
  return levels;
}

}  // namespace radever::levels
