#pragma once

#include <vector>

#include "engine/toolkit/Pointer.h"

namespace radever {

/// Good until the end of the frame.
struct RaycastHit {
  Node* node;
  RaycastTarget* target;
  SortKey key;
};

/// Every graphic, control and collider at a point of the screen, the front one first. The targets of `alsoHit` count
/// as lying under the point wherever they are.
std::vector<RaycastHit> RaycastAll(Vec2 screenPoint, const Node* alsoHit = nullptr);

}  // namespace radever
