#pragma once

#include "engine/scene/Draft.h"
#include "events/tour/ITreasureTourGamePlayService.h"
#include "framework/GameComponent.h"

namespace radever {

class Image;
class Text;

/// A tile to collect, with the number still missing or, once the goal is met, a check mark.
class TreasureTourCollectGoal final : public GameComponent {
 public:
  void Init(int face, GoalProgress progress);
  void SetProgress(GoalProgress progress);

  int Type() const { return type; }
  /// The collected count that is shown, which trails the real one while a pair flies in.
  int Current() const { return current; }

  Image* imgBack = nullptr;
  Image* imgFont = nullptr;
  Text* txtProgress = nullptr;
  Node* goCheck = nullptr;

 private:
  void OnFontChange();

  int type = 0;
  int current = 0;
};

/// 120 units each way.
Draft TreasureTourCollectGoalLayout();

}  // namespace radever
