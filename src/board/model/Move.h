#pragma once

#include "board/model/TileData.h"
#include "engine/core/Math.h"

namespace radever {

/// The four steps from a cell to its neighbours. Columns count from the left, rows from the bottom.
namespace Direction {
inline constexpr Vec2i Up{0, 1};
inline constexpr Vec2i Down{0, -1};
inline constexpr Vec2i Left{-1, 0};
inline constexpr Vec2i Right{1, 0};
}  // namespace Direction

/// One action on one tile: a slide, or with no distance a tap. All taps of a cell are equal.
struct Move {
  Vec2i from{0, 0};
  Vec2i direction = Direction::Up;
  int distance = 0;

  constexpr bool IsTap() const { return distance <= 0; }
  /// Where the tile ends.
  constexpr Vec2i Target() const { return {from.x + direction.x * distance, from.y + direction.y * distance}; }
  bool operator==(const Move& other) const { return from == other.from && Target() == other.Target(); }
};

/// The cells of two tiles that can pair, in either order.
struct MoveResult {
  Vec2i a{0, 0};
  Vec2i b{0, 0};

  bool operator==(const MoveResult& other) const {
    return (a == other.a && b == other.b) || (a == other.b && b == other.a);
  }
};

/// One undo record: the start of an action, or what a cell held before the action changed it.
struct AntiMove {
  bool breakPoint = false;
  bool isRemove = false;  ///< The tile left the board as half of a pair.
  Vec2i pos{0, 0};
  TileData data;

  bool operator==(const AntiMove&) const = default;
  void JsonFields(auto& json) { json("breakPoint", breakPoint)("isRemove", isRemove)("pos", pos)("data", data); }
};

/// The kind of a move, which chooses the words of its hint.
enum class HintType {
  TapHorizontal,
  TapVertical,
  TapHorizontalFar,
  TapVerticalFar,
  TapMultiple,
  DragHorizontal,
  DragVertical,
};

}  // namespace radever
