#pragma once

#include "engine/scene/Draft.h"
#include "framework/GameComponent.h"

namespace radever {

class Text;

/// Shows how many pairs can be made now.
class ValidMoveBox final : public GameComponent {
 public:
  Text* txtMoveCount = nullptr;

 private:
  void OnCreate() override;
};

/// A column for the score plate, 150 wide.
Draft ValidMoveBoxLayout();

}  // namespace radever
