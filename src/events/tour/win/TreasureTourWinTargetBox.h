#pragma once

#include "engine/scene/Draft.h"
#include "framework/GameComponent.h"

namespace radever {

class Text;

/// What the level just won had asked for: its collected tiles, or the score reached.
class TreasureTourWinTargetBox final : public GameComponent {
 public:
  void Init();
  void ClearGoals();

  Text* txtScore = nullptr;
  Template goalTemplate;
  Node* goalParent = nullptr;
  Node* goScore = nullptr;
  Node* goCollect = nullptr;
};

/// 560 by 200.
Draft TreasureTourWinTargetBoxLayout();

}  // namespace radever
