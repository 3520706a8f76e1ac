#pragma once

#include "engine/scene/Node.h"

namespace radever {

/// The guide of a drag: two bands that cross on the cell where the tile would land.
class BoardCross final : public Component {
 public:
  /// Shows it, crossing at a point of the world.
  void SetCross(Vec2 target) {
    SetActive(true);
    const Vec3 row = crossHorizontal->Position(), column = crossVertical->Position();
    crossHorizontal->SetPosition({row.x, target.y, row.z});
    crossVertical->SetPosition({target.x, column.y, column.z});
  }

  Node* crossHorizontal = nullptr;
  Node* crossVertical = nullptr;

 private:
  void OnCreate() override { SetActive(false); }
};

}  // namespace radever
