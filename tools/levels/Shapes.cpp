#include "levels/Shapes.h"

#include <algorithm>
#include <array>

namespace radever::levels {
namespace {

/// A cell, told by how many cells lie between it and each landmark of the board.
struct Place {
  int side;   ///< The nearer of the left and right edges.
  int spine;  ///< The vertical centre line.
  int bottom;
  int top;
  Vec2i size;

  int End() const { return std::min(bottom, top); }
};

bool Lantern(Place p) { return p.side + p.End() >= p.size.x / 3; }
bool Well(Place p) { return p.spine > 0 || p.End() < p.size.y / 3; }
bool Pavilion(Place p) { return p.spine <= p.top; }
bool Cross(Place p) { return std::max(p.side, p.End()) >= (p.size.x + 1) / 4; }
bool Heart(Place p) { return p.spine <= p.bottom && (p.top > 0 || (p.side > 0 && p.spine > 0)); }
bool Gate(Place p) { return (p.spine > 0 || p.bottom >= p.size.y / 2) && p.side + p.top > 0; }
bool Hourglass(Place p) { return p.side >= std::min(p.End() - 1, p.size.x / 2 - 2); }
bool Bridge(Place p) { return p.spine > 0 || p.End() >= p.size.y / 3; }
bool Lattice(Place p) { return p.side != 1 || p.End() % 2 == 0; }

constexpr std::array Outlines{Lantern, Well, Pavilion, Cross, Heart, Gate, Hourglass, Bridge, Lattice};

}  // namespace

std::vector<Vec2i> ShapeCells(int number, Vec2i size) {
  const auto covers = Outlines[static_cast<std::size_t>(number) % Outlines.size()];
  std::vector<Vec2i> cells;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const int side = std::min(x, size.x - 1 - x);
      if (covers({side, size.x / 2 - 1 - side, y, size.y - 1 - y, size})) cells.emplace_back(x, y);
    }
  }
  return cells;
}

}  // namespace radever::levels
