#pragma once

#include <compare>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace radever {

class Node;

/// From back to front.
enum class SortingLayer : uint8_t { Background, Default, UI, Blocker };

/// "Background", "Default", "UI" or "Blocker"; any other name is the default layer.

/// A place in the one order of the whole scene: layer, then order, then depth. The greater is drawn later, in front,
/// and is hit first. Among equals the later node of the hierarchy is in front.
struct SortKey {
  SortingLayer layer = SortingLayer::Default;
  int order = 0;
  int nearness = 0;

  /// In steps coarse enough that rounding errors never reorder things at one depth.
  static int NearnessAt(float z) { return RoundToInt(z * -1000); }
  auto operator<=>(const SortKey&) const = default;
};

/// What a node inherits for drawing from the `Sorting` and `DrawGroup` components on it and above it.
struct DrawState {
  SortKey key;
  float opacity = 1;
  std::optional<Rect> clip;  ///< In the world.

  static DrawState Of(const Node& node);
  /// Adds the node's own components to the state of its parent.
  void Enter(const Node& node);
};

}  // namespace radever
