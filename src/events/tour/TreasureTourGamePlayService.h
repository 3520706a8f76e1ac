/*
 * Holds the goals of the level in play and hands them out by reference, so that callers change
 * them in place.
 */
#pragma once

#include "events/tour/ITreasureTourGamePlayService.h"

namespace radever {

class TreasureTourGamePlayService final : public AbstractService, public ITreasureTourGamePlayService {
 public:
  void Init() override;

  OrderedMap<int, GoalProgress>& CollectGoalMap() override { return collectGoalMap; }
  BindableProperty<GoalProgress>& ScoreGoal() override { return scoreGoal; }
  void SaveGoalMap() override;
  TreasureTourLevelData GetLevelData(int level) const override;
  bool AdditionalWinCondition(GameMode mode) const override;

 private:
  // Not bound to the preferences as scoreGoal is: a change made through CollectGoalMap lasts only
  // once SaveGoalMap is called.
  OrderedMap<int, GoalProgress> collectGoalMap;
  BindableProperty<GoalProgress> scoreGoal;
};

}  // namespace radever
