#pragma once

#include "engine/scene/Draft.h"
#include "framework/GameComponent.h"

namespace radever {

/// Rules its node into the rows and columns of each game's board.
class GamePanelLines final : public GameComponent {
 public:
  Template horizontalLine, verticalLine;

 private:
  void OnCreate() override;
  void OnGameStart();
  void ClearLines();
};

}  // namespace radever
