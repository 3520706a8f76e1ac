#pragma once

#include <span>
#include <vector>

#include "board/model/Move.h"
#include "levels/Curve.h"

namespace radever::levels {

/// A game that cleared its board without props. Each move pairs with its first partner.
struct Proof {
  std::vector<Move> moves;
  int score = 0;
};

/// The deal that was found for a plan.
struct Level {
  Plan plan;
  int seed = 0;
  int clearRate = 0;
  Proof proof;
};

/// Finds a deal for each plan, in their order. A deal depends on its plan alone, not on the number of threads.
std::vector<Level> FindLevels(std::span<const Plan> plans, int threads);

}  // namespace radever::levels
