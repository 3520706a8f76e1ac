#pragma once

#include <vector>

#include "engine/scene/Draft.h"

namespace radever {

/// One move on a small board. Cells count from the top left, as the rows are written.
struct MoveDemo {
  struct Spot {
    int column = 0, row = 0;
    bool operator==(const Spot&) const = default;
  };

  /// Faces of the classic set; 0 is an empty cell.
  std::vector<std::vector<int>> faces;
  Spot pressed;
  /// How many cells the pressed tile is dragged to the right, pushing the rest of its row; 0 is a tap.
  int slide = 0;
  Spot twin;
};

/// The board in its frame, with an `Animator` on its root that has a finger play the move again and again.
Draft MoveDemoLayout(const MoveDemo& demo);

}  // namespace radever
