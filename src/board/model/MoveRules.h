#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "board/model/BoardGrid.h"
#include "board/model/Move.h"

/// The rule book, as questions about a grid.
///
/// A tile pairs with a tile of its own face that it can see: the first one along its row or column. A drag slides it,
/// with the unbroken run of tiles ahead of it, into the empty cells beyond. A tapped tile, or one that slid alone,
/// looks all four ways; one that pushed others looks only sideways.
namespace radever::rules {

/// The cells of the tiles that a move can pair with, in the order they are looked for.
class Partners {
 public:
  void Add(Vec2i cell) { cells[count++] = cell; }

  bool empty() const { return count == 0; }
  std::size_t size() const { return count; }
  Vec2i front() const { return cells.front(); }
  const Vec2i* begin() const { return cells.data(); }
  const Vec2i* end() const { return cells.data() + count; }

 private:
  std::array<Vec2i, 4> cells{};
  std::size_t count = 0;
};

/// Every move that makes a pair, and the distinct pairs of tiles that those moves reach.
struct ValidMoves {
  std::vector<Move> moves;
  std::vector<MoveResult> moveResults;
};

/// The run: the tile at `start` and the unbroken line of tiles ahead of it. Throws for a zero direction.
std::vector<TileData> CollectNumbersInDirection(const BoardGrid& board, Vec2i start, Vec2i unitDirection);

/// How many cells the run at `from` can slide. Throws for a zero direction.
int GetMaxDistance(const BoardGrid& board, Vec2i from, Vec2i unitDirection);

/// Whether the move slides other tiles along with its own.
bool IsPush(const BoardGrid& board, const Move& move);

/// Whom the tile would see after the move, judged on the board before it. The distance is taken on trust.
Partners FindPartners(const BoardGrid& board, const Move& move);

/// The tile's tap, then its slides right, up, left and down, shortest first.
std::vector<Move> GetPossibleMoves(const BoardGrid& board, Vec2i from);

/// Tile by tile in scan order, each in the order of `GetPossibleMoves`. Hints and the tutorial rely on this order.
ValidMoves FindValidMoves(const BoardGrid& board);

/// The first of `FindValidMoves`, without the cost of the others.
std::optional<Move> FirstValidMove(const BoardGrid& board);

/// The kind of a valid move.
HintType GetHintType(const Move& move, const Partners& partners);

/// What a pair is worth: its cells of distance count from where the move began, not where it ended.
int PairDistance(const Move& move, Vec2i partner);
inline constexpr int PointsPerCell = 100;

}  // namespace radever::rules
