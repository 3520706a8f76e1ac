#include "board/model/MoveRules.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace radever::rules {
namespace {

constexpr std::array SlideOrder{Direction::Right, Direction::Up, Direction::Left, Direction::Down};
constexpr std::array SightOrder{Direction::Up, Direction::Down, Direction::Left, Direction::Right};
constexpr std::size_t UsualMoveCount = 64;

void RequireDirection(Vec2i direction) {
  if (direction == Vec2i{0, 0}) throw std::invalid_argument("Invalid move: direction cannot be zero.");
}

/// Adds the first tile in the line of sight from the move's target, if it is a match. The moving tile still lies in
/// its old cell, where it must not block its own view.
void CheckTypeIdInDirection(const BoardGrid& board, const Move& move, Vec2i direction, Partners& partners) {
  for (Vec2i cell = move.Target() + direction; board.Contains(cell); cell += direction) {
    if (board[cell].Empty() || cell == move.from) continue;
    if (board[cell].typeId == board[move.from].typeId) partners.Add(cell);
    return;
  }
}

/// A tile that was tapped, or slid alone, looks all four ways.
Partners CheckMoveCross(const BoardGrid& board, const Move& move) {
  Partners partners;
  for (const Vec2i direction : SightOrder) CheckTypeIdInDirection(board, move, direction, partners);
  return partners;
}

/// One that pushed others looks only at right angles to the push, to its left hand first.
Partners CheckMoveVertical(const BoardGrid& board, const Move& move) {
  Partners partners;
  const Vec2i leftHand{-move.direction.y, move.direction.x};
  for (const Vec2i side : {leftHand, -leftHand}) CheckTypeIdInDirection(board, move, side, partners);
  return partners;
}

/// The columns and rows in which each face lies. Most moves end in line with no twin at all, and this tells so without
/// a look in any direction, which saves two fifths of the cost of a recount.
class TwinLines {
 public:
  explicit TwinLines(const BoardGrid& board) {
    for (int x = 0; x < board.Columns(); ++x) {
      for (int y = 0; y < board.Rows(); ++y) {
        Face& face = faces[SlotOf(board[{x, y}])];
        face.columns.Add(x);
        face.rows.Add(y);
      }
    }
  }

  bool EndsInLineWithTwin(TileData tile, const Move& move) const {
    const Face& face = faces[SlotOf(tile)];
    const Vec2i target = move.Target();
    return face.columns.HoldsAnother(target.x, move.from.x) || face.rows.HoldsAnother(target.y, move.from.y);
  }

 private:
  /// A bit for each line that holds at least one tile of the face, and for each that holds two.
  struct Lines {
    std::uint64_t one = 0;
    std::uint64_t two = 0;

    void Add(int line) {
      two |= one & (1ull << line);
      one |= 1ull << line;
    }
    bool HoldsAnother(int line, int ownLine) const { return ((line == ownLine ? two : one) >> line) & 1; }
  };
  static_assert(BoardGrid::MaxSize <= 64);

  struct Face {
    Lines columns;
    Lines rows;
  };

  /// Faces that share a slot only cost a look that finds nothing.
  std::size_t SlotOf(TileData tile) const { return static_cast<std::size_t>(tile.typeId) % faces.size(); }

  std::array<Face, 64> faces{};
};

/// Offers the tile's moves to `accept` until it takes one.
bool AnyPossibleMove(const BoardGrid& board, Vec2i from, auto accept) {
  if (accept(Move{.from = from})) return true;
  for (const Vec2i direction : SlideOrder) {
    const int room = GetMaxDistance(board, from, direction);
    for (int distance = 1; distance <= room; ++distance) {
      if (accept(Move{from, direction, distance})) return true;
    }
  }
  return false;
}

/// Offers the board's valid moves, with their partners, to `accept` until it takes one.
void VisitValidMoves(const BoardGrid& board, auto accept) {
  const TwinLines twins(board);
  const auto acceptIfValid = [&](const Move& move) {
    if (!twins.EndsInLineWithTwin(board[move.from], move)) return false;
    const Partners partners = FindPartners(board, move);
    return !partners.empty() && accept(move, partners);
  };
  for (int x = 0; x < board.Columns(); ++x) {
    for (int y = 0; y < board.Rows(); ++y) {
      if (board.HasTile({x, y}) && AnyPossibleMove(board, {x, y}, acceptIfValid)) return;
    }
  }
}

}  // namespace

std::vector<TileData> CollectNumbersInDirection(const BoardGrid& board, Vec2i start, Vec2i unitDirection) {
  RequireDirection(unitDirection);
  std::vector<TileData> run;
  for (Vec2i cell = start; board.HasTile(cell); cell += unitDirection) run.push_back(board[cell]);
  return run;
}

int GetMaxDistance(const BoardGrid& board, Vec2i from, Vec2i unitDirection) {
  RequireDirection(unitDirection);
  if (!board.HasTile(from)) return 0;
  Vec2i cell = from;
  while (board.HasTile(cell)) cell += unitDirection;
  int room = 0;
  for (; board.Contains(cell) && board[cell].Empty(); cell += unitDirection) ++room;
  return room;
}

bool IsPush(const BoardGrid& board, const Move& move) {
  return !move.IsTap() && board.HasTile(move.from + move.direction);
}

Partners FindPartners(const BoardGrid& board, const Move& move) {
  if (!board.HasTile(move.from)) return {};
  return IsPush(board, move) ? CheckMoveVertical(board, move) : CheckMoveCross(board, move);
}

std::vector<Move> GetPossibleMoves(const BoardGrid& board, Vec2i from) {
  std::vector<Move> moves;
  AnyPossibleMove(board, from, [&](const Move& move) {
    moves.push_back(move);
    return false;
  });
  return moves;
}

ValidMoves FindValidMoves(const BoardGrid& board) {
  ValidMoves valid;
  valid.moves.reserve(UsualMoveCount);
  valid.moveResults.reserve(UsualMoveCount);
  VisitValidMoves(board, [&](const Move& move, const Partners& partners) {
    valid.moves.push_back(move);
    for (const Vec2i partner : partners) {
      const MoveResult pair{move.from, partner};
      if (std::ranges::find(valid.moveResults, pair) == valid.moveResults.end()) valid.moveResults.push_back(pair);
    }
    return false;
  });
  return valid;
}

std::optional<Move> FirstValidMove(const BoardGrid& board) {
  std::optional<Move> first;
  VisitValidMoves(board, [&](const Move& move, const Partners&) {
    first = move;
    return true;
  });
  return first;
}

HintType GetHintType(const Move& move, const Partners& partners) {
  if (!move.IsTap()) return move.direction.x == 0 ? HintType::DragVertical : HintType::DragHorizontal;
  if (partners.size() > 1) return HintType::TapMultiple;
  const bool far = PairDistance(move, partners.front()) > 1;
  if (partners.front().x == move.from.x) return far ? HintType::TapVerticalFar : HintType::TapVertical;
  return far ? HintType::TapHorizontalFar : HintType::TapHorizontal;
}

int PairDistance(const Move& move, Vec2i partner) {
  return std::abs(move.from.x - partner.x) + std::abs(move.from.y - partner.y);
}

}  // namespace radever::rules
