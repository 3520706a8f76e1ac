#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace radever {

class Control;
class Node;
class Text;

// What is on the screen, for tools and tests. The pointers are good until the end of the frame.

/// The upright box around a node, in pixels from the bottom left.
Rect ScreenRectOf(const Node& node);

struct ReachableControl {
  Control* control;
  /// Its hit area, in pixels from the bottom left.
  Rect area;
};

/// The controls that a press at their centre would reach now, and that would answer it.
std::vector<ReachableControl> ReachableControls();
/// The texts of which something is drawn, even if a dialog then covers it.
std::vector<Text*> VisibleTexts();

}  // namespace radever
