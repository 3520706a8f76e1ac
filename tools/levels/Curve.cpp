#include "levels/Curve.h"

#include <algorithm>
#include <array>
#include <span>

#include "levels/Shapes.h"

namespace radever::levels {
namespace {

/// A board size with the clear rate of its median deal.
struct Rung {
  Vec2i size;
  int clearRate;
};

constexpr std::array<Rung, 18> Ladder{{{{4, 4}, 99},
                                       {{4, 5}, 98},
                                       {{4, 6}, 96},
                                       {{5, 6}, 93},
                                       {{6, 6}, 90},
                                       {{6, 7}, 84},
                                       {{6, 8}, 78},
                                       {{7, 8}, 74},
                                       {{7, 9}, 70},
                                       {{8, 9}, 63},
                                       {{8, 10}, 58},
                                       {{8, 11}, 50},
                                       {{8, 12}, 42},
                                       {{9, 12}, 32},
                                       {{9, 13}, 26},
                                       {{10, 12}, 23},
                                       {{10, 13}, 16},
                                       {{10, 14}, 11}}};

/// A stretch of the ladder, both ends included.
struct Reach {
  int lowest;
  int highest;
};
constexpr Reach NormalReach{4, 10};
constexpr Reach HardReach{10, 17};
constexpr Reach DailyReach{6, 13};
constexpr Reach TourReach{4, 10};

/// How far each level of a run lies above or below the trend: a rest, a climb, a dip and a peak.
constexpr std::array Wave{-2, -1, 0, 0, 1, -1, -1, 0, 1, 2};
constexpr std::array WeekWave{-3, -2, -1, 0, 0, 1, 3};

/// The first levels only teach: the board grows while the deal stays forgiving.
constexpr std::array OpeningRungs{0, 1, 2, 2, 3, 3, 4, 4, 4, 5};
/// The Normal level from which the trend stands on each further rung.
constexpr std::array NormalClimb{1, 11, 21, 41, 81, 161, 301};

constexpr int LevelsPerShape = 5;
constexpr int RatePerWaveStep = 4;

int At(std::span<const int> wave, int level) { return wave[static_cast<std::size_t>(level - 1) % wave.size()]; }

/// The wave moves both the size and, within a size, the kind of deal; so it is still felt at the ends of the reach.
Plan OnLadder(int id, Reach reach, int trend, int wave) {
  const Rung& rung = Ladder[static_cast<std::size_t>(std::clamp(trend + wave, reach.lowest, reach.highest))];
  return {.id = id, .size = rung.size, .clearRate = std::clamp(rung.clearRate - wave * RatePerWaveStep, 9, 96)};
}

/// Gives every fifth level an outline, on a board of even width.
Plan Shaped(Plan plan, int level) {
  if (level % LevelsPerShape != 3 || plan.size.x < 6) return plan;
  plan.size.x += plan.size.x % 2;
  plan.cells = ShapeCells(level / LevelsPerShape, plan.size);
  return plan;
}

/// The tour's trend climbs through each week's 91 levels.
Plan OnTour(int id, int level) {
  constexpr int LevelsPerWeek = TourLevels / 2;
  return OnLadder(id, TourReach, 5 + (level - 1) % LevelsPerWeek * 4 / LevelsPerWeek, At(Wave, level));
}

}  // namespace

Plan NormalPlan(int level) {
  const int id = 1000 + level;
  if (level <= std::ssize(OpeningRungs)) {
    const Vec2i size = Ladder[static_cast<std::size_t>(At(OpeningRungs, level))].size;
    return Shaped({.id = id, .size = size, .clearRate = 98, .tolerance = 2}, level);
  }
  const auto climbed = static_cast<int>(std::ranges::upper_bound(NormalClimb, level) - NormalClimb.begin()) - 1;
  return Shaped(OnLadder(id, NormalReach, NormalReach.lowest + climbed, At(Wave, level)), level);
}

Plan HardPlan(int level) {
  const int trend = HardReach.lowest + (level - 1) * (HardReach.highest - HardReach.lowest + 1) / HardLevels;
  return Shaped(OnLadder(2000 + level, HardReach, trend, At(Wave, level)), level);
}

Plan DailyPlan(int day) { return Shaped(OnLadder(3000 + day, DailyReach, 10, At(WeekWave, day)), day); }

Plan TourPlan(int level) { return Shaped(OnTour(4000 + level, level), level); }

Plan FurtherTourPlan(int level, int board) {
  Plan plan = OnTour(5000 + 1000 * board + level, level);
  // With four tiles of every face, whichever face is turned into an open collect goal completes it.
  while (plan.Tiles() % 4 != 0) --plan.size.y;
  return plan;
}

int DifficultyOf(int clearRate) {
  constexpr std::array LowestRateOfGrade{85, 68, 50};
  return static_cast<int>(std::ranges::count_if(LowestRateOfGrade, [&](int lowest) { return clearRate < lowest; }));
}

}  // namespace radever::levels
