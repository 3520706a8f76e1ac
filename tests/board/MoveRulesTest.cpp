/*
 * Checks the move rules alone on small boards drawn as text, where the first string is the top row
 * and y counts up from the last. Possible moves are listed, filtered by the partners they meet,
 * and sorted into hint kinds, with no running game. Lists are compared in order, because the
 * single first move has to agree with the head of the full list.
 */
#include <gtest/gtest.h>

#include "Boards.h"
#include "board/model/Deal.h"
#include "board/model/MoveRules.h"
#include "framework/SubtractiveRandom.h"

namespace radever {
namespace {

using namespace Direction;

Move Tap(int x, int y) { return {.from = {x, y}}; }

TEST(MoveRules, ListsTheValidMovesInOrderAndCountsDistinctPairs) {
  struct Case {
    BoardGrid board;
    std::vector<Move> moves;
    std::size_t pairs;
  };
  // In AC.A the pushed C stays between the two A's. In AA.. the second A may step right and pair
  // backwards, but in AAC. that step would push C along and is not listed. On the last board, two
  // cells up from (0, 0) puts A beside its twin at (1, 2).
  const std::vector<Case> cases{
      {Draw({"A..A"}),
       {Tap(0, 0), {{0, 0}, Right, 1}, {{0, 0}, Right, 2}, Tap(3, 0), {{3, 0}, Left, 1}, {{3, 0}, Left, 2}},
       1},
      {Draw({"AC.A"}), {}, 0},
      {Draw({"AAC."}), {Tap(0, 0), Tap(1, 0)}, 1},
      {Draw({"AA.."}), {Tap(0, 0), Tap(1, 0), {{1, 0}, Right, 1}, {{1, 0}, Right, 2}}, 1},
      {Draw({".A.", "...", "AC."}), {{{0, 0}, Right, 1}, {{0, 0}, Up, 2}, {{1, 2}, Left, 1}}, 1},
  };
  for (const auto& [board, moves, pairs] : cases) {
    SCOPED_TRACE(PictureOf(board));
    const rules::ValidMoves valid = rules::FindValidMoves(board);
    EXPECT_EQ(valid.moves, moves);
    EXPECT_EQ(valid.moveResults.size(), pairs);
    EXPECT_EQ(rules::FirstValidMove(board), moves.empty() ? std::nullopt : std::optional(moves.front()));
  }

  // The centre sees all four arms, and each arm can slide either way to face a neighbouring arm.
  // That makes 5 taps and 8 slides, 13 moves, but 4 + 4 = 8 pairs, since two slides can join the
  // same two tiles.
  const rules::ValidMoves plus = rules::FindValidMoves(Draw({".A.", "AAA", ".A."}));
  EXPECT_EQ(plus.moves.size(), 13u);
  EXPECT_EQ(plus.moveResults.size(), 8u);
}

TEST(MoveRules, TheRecountMissesNoMoveThatPairs) {
  SubtractiveRandom random(1);
  for (int seed = 1; seed <= 100; ++seed) {
    BoardGrid board = rules::Deal(random.Next(2, 15), seed == 1 ? BoardGrid::MaxSize : random.Next(2, 15), {}, seed);
    for (TileData& tile : board.Contents()) {
      if (random.Next(0, 3) == 0) tile = {};
    }
    // Built by trying each possible move of each tile in cell order, so the recount must agree in
    // order as well as in content.
    std::vector<Move> pairing;
    for (const Vec2i cell : board.OccupiedCells()) {
      std::ranges::copy_if(rules::GetPossibleMoves(board, cell), std::back_inserter(pairing),
                           [&](const Move& move) { return !rules::FindPartners(board, move).empty(); });
    }
    ASSERT_EQ(rules::FindValidMoves(board).moves, pairing) << "seed " << seed;
  }
}

TEST(MoveRules, LooksForPartnersInAFixedOrder) {
  const auto partners = [](const BoardGrid& board, Move move) {
    const rules::Partners found = rules::FindPartners(board, move);
    return std::vector(found.begin(), found.end());
  };
  using Cells = std::vector<Vec2i>;
  EXPECT_EQ(partners(Draw({".A.", "AAA", ".A."}), Tap(1, 1)), (Cells{{1, 2}, {1, 0}, {0, 1}, {2, 1}}));
  // A push looks to its left hand first.
  EXPECT_EQ(partners(Draw({".A.", "AC.", ".A."}), {{0, 1}, Right, 1}), (Cells{{1, 2}, {1, 0}}));
  // Heading down, the left hand points to larger x, so (2, 1) comes first.
  EXPECT_EQ(partners(Draw({".A.", "ACA", "..."}), {{1, 2}, Down, 1}), (Cells{{2, 1}, {0, 1}}));
  EXPECT_EQ(partners(Draw({"A.A"}), Tap(1, 0)), Cells{});
}

TEST(MoveRules, ARunSlidesOnlyIntoTheGapRightAheadOfIt) {
  const BoardGrid board = Draw({".AB..C.D"});
  // A and B slide as one run, so the gap is cells 3 and 4.
  EXPECT_EQ(rules::GetMaxDistance(board, {1, 0}, Right), 2);
  EXPECT_EQ(rules::GetMaxDistance(board, {2, 0}, Left), 1);
  EXPECT_EQ(rules::GetMaxDistance(board, {7, 0}, Right), 0);
  EXPECT_EQ(rules::GetMaxDistance(board, {0, 0}, Right), 0);
  EXPECT_EQ(rules::GetMaxDistance(board, {-1, 0}, Right), 0);
  EXPECT_THROW(rules::GetMaxDistance(board, {1, 0}, {0, 0}), std::invalid_argument);
  EXPECT_EQ(rules::GetPossibleMoves(board, {5, 0}),
            (std::vector<Move>{Tap(5, 0), {{5, 0}, Right, 1}, {{5, 0}, Left, 1}, {{5, 0}, Left, 2}}));
}

TEST(MoveRules, TellsTheKindsOfMoveApart) {
  const std::vector<std::tuple<BoardGrid, Move, HintType>> cases{
      {Draw({"AA"}), Tap(0, 0), HintType::TapHorizontal},
      {Draw({"A", "A"}), Tap(0, 0), HintType::TapVertical},
      {Draw({"A.A"}), Tap(2, 0), HintType::TapHorizontalFar},
      {Draw({"A", ".", "A"}), Tap(0, 0), HintType::TapVerticalFar},
      {Draw({"AAA"}), Tap(1, 0), HintType::TapMultiple},
      {Draw({".A", "A."}), {{0, 0}, Right, 1}, HintType::DragHorizontal},
      {Draw({".A", "A."}), {{1, 1}, Down, 1}, HintType::DragVertical},
  };
  for (const auto& [board, move, type] : cases) {
    EXPECT_EQ(rules::GetHintType(move, rules::FindPartners(board, move)), type) << PictureOf(board);
  }
}

}  // namespace
}  // namespace radever
