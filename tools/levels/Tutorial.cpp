/*
 * Scatters five pairs of tiles at random until a board suits the tutorial. Each try passes the
 * frame check first and then Teaches, which plays the lessons in order on a copy, so every move
 * index refers to the position that the earlier lessons left. The fixed seed makes the search end
 * at the same board on each run.
 */
#include "levels/Tutorial.h"

#include <algorithm>
#include <array>
#include <optional>

#include "board/model/MoveRules.h"
#include "board/model/Position.h"
#include "framework/SubtractiveRandom.h"

namespace radever::levels {
namespace {

constexpr Vec2i Size{5, 4};
constexpr std::array Faces{1, 12, 23, 32, 37};

enum class Skill { NearTap, FarTap, Slide, Push };

struct Lesson {
  std::size_t moveIndex;  ///< Which of the valid moves the tutorial points at.
  std::optional<Skill> skill;
};
constexpr std::array<Lesson, Faces.size()> Lessons{
    {{2, Skill::NearTap}, {12, Skill::FarTap}, {0, Skill::Slide}, {3, Skill::Push}, {0, std::nullopt}}};

Skill SkillOf(const BoardGrid& board, const Move& move, Vec2i partner) {
  if (move.IsTap()) return rules::PairDistance(move, partner) == 1 ? Skill::NearTap : Skill::FarTap;
  return rules::IsPush(board, move) ? Skill::Push : Skill::Slide;
}

/// A slide teaches nothing when a tap on the same tile would do.
bool IsNeeded(const BoardGrid& board, const Move& move) {
  return move.IsTap() || rules::FindPartners(board, {.from = move.from}).empty();
}

bool Teaches(const BoardGrid& board) {
  Position position{.board = board};
  std::optional<HintType> lastType;
  for (const Lesson& lesson : Lessons) {
    const std::vector<Move> moves = rules::FindValidMoves(position.board).moves;
    // The index counts in the order in which FindValidMoves lists its moves, so a change to that
    // order can change the board that is found.
    if (lesson.moveIndex >= moves.size()) return false;
    const Move move = moves[lesson.moveIndex];
    const rules::Partners partners = rules::FindPartners(position.board, move);
    const HintType type = rules::GetHintType(move, partners);
    // Before the first lesson lastType is empty and equals no type.
    if (type == lastType || !IsNeeded(position.board, move)) return false;
    if (lesson.skill && lesson.skill != SkillOf(position.board, move, partners.front())) return false;
    lastType = type;
    position.PlayPair(move);
  }
  return true;
}

/// A board with an empty row or column would sit lopsided on the screen.
bool FillsItsFrame(const BoardGrid& board) {
  std::array<bool, Size.x> columns{};
  std::array<bool, Size.y> rows{};
  for (const Vec2i cell : board.OccupiedCells()) {
    columns[static_cast<std::size_t>(cell.x)] = rows[static_cast<std::size_t>(cell.y)] = true;
  }
  return std::ranges::all_of(columns, std::identity{}) && std::ranges::all_of(rows, std::identity{});
}

BoardGrid Scatter(SubtractiveRandom& random) {
  BoardGrid board(Size.x, Size.y);
  const std::span<TileData> cells = board.Contents();
  for (std::size_t placed = 0; placed < 2 * Faces.size();) {
    TileData& cell = cells[random.NextIndex(cells.size())];
    if (!cell.Empty()) continue;
    // Tiles 0 and 1 share the first face, 2 and 3 the second. The count goes up afterwards, so
    // unique ids run from 1 to 10.
    cell.typeId = Faces[placed / 2];
    cell.uniqueId = static_cast<int>(++placed);
  }
  return board;
}

}  // namespace

BoardGrid FindTutorialBoard() {
  // The generator stays outside the loop, as a new one would deal the same board again. The loop
  // has no limit: lessons that no board can meet would keep it running for ever.
  SubtractiveRandom random(1);
  while (true) {
    BoardGrid board = Scatter(random);
    if (FillsItsFrame(board) && Teaches(board)) return board;
  }
}

}  // namespace radever::levels
