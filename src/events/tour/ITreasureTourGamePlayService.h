#pragma once

#include <utility>
#include <vector>

#include "board/model/GameMode.h"
#include "framework/BindableProperty.h"
#include "framework/OrderedMap.h"
#include "framework/locator/IService.h"

namespace radever {

struct TreasureTourLevelData {
  int levelId = 0;  ///< Also the id of its first board.
  GameMode gameMode = GameMode::Normal;
  std::vector<int> goal;
  std::vector<int> moreLevelIds;
};

/// How far a goal has come, and its target.
using GoalProgress = std::pair<int, int>;

/// The goals of the running tour level. They are stored, so that a resumed game goes on with them.
class ITreasureTourGamePlayService : public virtual IService {
 public:
  /// By face. Whoever changes it calls `SaveGoalMap`.
  virtual OrderedMap<int, GoalProgress>& CollectGoalMap() = 0;
  virtual BindableProperty<GoalProgress>& ScoreGoal() = 0;
  virtual void SaveGoalMap() = 0;

  /// Levels count from 1; the table repeats.
  virtual TreasureTourLevelData GetLevelData(int level) const = 0;
  /// Whether the level is won although tiles may be left.
  virtual bool AdditionalWinCondition(GameMode mode) const = 0;
};

/// Collect progress changed, so the board tints its tiles anew.
struct UpdateColorEvent {};

}  // namespace radever
