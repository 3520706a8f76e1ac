/*
 * Tests the board state without a game: Position moves runs, removes pairs and undoes both, while
 * Deal and Shuffle fill a board from a seeded generator. Changes leave records on the undo stack,
 * which Undo takes back newest first, and two positions are equal only if their stacks are too.
 * Drawn tiles get ids from 1 in reading order, top row first, and faces by letter, with A as 1.
 */
#include <gtest/gtest.h>

#include "Boards.h"
#include "board/model/Deal.h"
#include "board/model/MoveRules.h"
#include "board/model/Position.h"
#include "board/model/Shuffle.h"
#include "framework/SubtractiveRandom.h"

namespace radever {
namespace {

bool EveryFaceIsEven(const BoardGrid& board) {
  return std::ranges::all_of(board.GroupByFace(), [](const FaceTiles& face) { return face.uniqueIds.size() % 2 == 0; });
}

std::vector<int> IdsOf(std::span<const TileData> tiles) {
  std::vector<int> ids;
  for (const TileData& tile : tiles) ids.push_back(tile.uniqueId);
  return ids;
}

TEST(Position, APushMovesTheWholeRunAndOneUndoBringsItBack) {
  Position position{.board = Draw({"ABC...D"})};
  EXPECT_EQ(IdsOf(position.ApplyMove({{0, 0}, Direction::Right, 2})), (std::vector{1, 2, 3}));
  EXPECT_EQ(PictureOf(position.board), "..ABC.D");
  // ApplyMove slides without pairing, so the position stays open until a pair is removed or the
  // slide is undone.
  EXPECT_TRUE(position.AwaitsPartner());

  EXPECT_TRUE(position.Undo().recoveredTiles.empty());
  EXPECT_EQ(position, Position{.board = Draw({"ABC...D"})});
}

TEST(Position, UndoNamesThePartnerFirstAndThenWhatMoved) {
  Position position{.board = Draw({"B.", "AA"})};
  position.PlayPair({.from = {0, 0}});
  EXPECT_EQ(PictureOf(position.board), "B./..");
  EXPECT_FALSE(position.AwaitsPartner());

  const UndoResult undone = position.Undo();
  // Partner 3 comes back first, then the tapped tile 2. The records of the tap itself follow with
  // 1 and 2, so tile 2 is listed twice, while recoveredTiles names just the two that had been
  // removed.
  EXPECT_EQ(IdsOf(undone.updatedTiles), (std::vector{3, 2, 1, 2}));
  EXPECT_EQ(IdsOf(undone.recoveredTiles), (std::vector{3, 2}));
}

TEST(Position, ARefusedChangeLeavesNoTrace) {
  const Position before{.board = Draw({"AB."})};
  Position position = before;
  EXPECT_THROW(position.ApplyMove({{0, 0}, Direction::Right, 2}), std::out_of_range);
  EXPECT_THROW(position.ApplyMove({{0, 0}, {0, 0}, 1}), std::invalid_argument);
  // Tile 1 exists and tile 9 does not, so both have to be checked before the first one is removed.
  EXPECT_THROW(position.RemoveTiles(std::vector<TileData>{{1, 1}, {9, 1}}), std::out_of_range);
  EXPECT_EQ(position, before);
}

TEST(Position, RefacedTilesKeepTheirNewFaceThroughAnUndo) {
  Position position{.board = Draw({"B.", "AA", "B."})};
  position.PlayPair({.from = {0, 1}});
  // The tap's records also cover the B above it, as the test before last shows. The new face has
  // to reach those records, or the undo would bring back a B.
  position.RefaceTiles(position.TilesOfFace(2), 3);
  position.Undo();
  EXPECT_EQ(PictureOf(position.board), "C./AA/C.");
}

TEST(Position, UndoingARandomGameRestoresTheDeal) {
  SubtractiveRandom random(1);
  for (int seed = 1; seed <= 200; ++seed) {
    const Position deal{.board = rules::Deal(random.Next(2, 10), random.Next(2, 10), {}, seed)};
    Position position = deal;
    for (auto valid = rules::FindValidMoves(position.board); !valid.moves.empty();
         valid = rules::FindValidMoves(position.board)) {
      const int tiles = position.board.GetTilesLeft();
      // Even where a move meets several partners, PlayPair removes one of them, so two tiles go
      // and each face keeps an even count.
      position.PlayPair(valid.moves[random.NextIndex(valid.moves.size())]);
      ASSERT_EQ(position.board.GetTilesLeft(), tiles - 2) << "seed " << seed;
      ASSERT_TRUE(EveryFaceIsEven(position.board)) << "seed " << seed;
    }
    while (!position.undoStack.empty()) position.Undo();
    ASSERT_EQ(position, deal) << "seed " << seed;
  }
}

TEST(Deal, ASeedAlwaysGivesItsBoard) {
  // K and L are faces 11 and 12, Q and R 17 and 18, O 15.
  EXPECT_EQ(PictureOf(rules::Deal(4, 2, {}, 1)), "KKLK/KLLL");
  EXPECT_EQ(PictureOf(rules::Deal(2, 2, std::vector<Vec2i>{{0, 0}, {1, 1}}, 5)), ".O/O.");

  // Nine cells cannot be filled with pairs, so the middle one stays empty and has id 0.
  const BoardGrid odd = rules::Deal(3, 3, {}, 7);
  EXPECT_EQ(PictureOf(odd), "QRQ/Q.R/RRQ");
  EXPECT_EQ(IdsOf(odd.Contents()), (std::vector{1, 4, 6, 2, 0, 7, 3, 5, 8}));
}

TEST(Deal, FacesComeInFoursAndRepeatOnHugeBoards) {
  const auto facesWith = [](const BoardGrid& board, std::size_t tiles) {
    return std::ranges::count(board.GroupByFace(), tiles, [](const FaceTiles& face) { return face.uniqueIds.size(); });
  };
  // The extreme seeds overflow inside the generator.
  for (const int seed : {3, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
    // Six tiles make a group of four and a group of two. On the large board 196 tiles make 49
    // groups of four for 42 faces, so 7 faces come twice: 35 x 4 + 7 x 8 = 196.
    EXPECT_EQ(facesWith(rules::Deal(3, 2, {}, seed), 2), 1);
    EXPECT_EQ(facesWith(rules::Deal(14, 14, {}, seed), 4), 35);
    EXPECT_EQ(facesWith(rules::Deal(14, 14, {}, seed), 8), 7);
  }
}

TEST(Deal, SkipsFaultyCellsAndRefusesImpossibleSizes) {
  // The repeated cell counts once and (5, 5) lies outside the board, so 4 - 2 = 2 tiles remain.
  EXPECT_EQ(rules::Deal(2, 2, std::vector<Vec2i>{{0, 0}, {0, 0}, {5, 5}, {1, 0}}, 1).GetTilesLeft(), 2);
  EXPECT_THROW(rules::Deal(0, 4, {}, 1), std::invalid_argument);
  EXPECT_THROW(rules::Deal(4, 65, {}, 1), std::invalid_argument);
}

TEST(Shuffle, KeepsTheTilesAndTheirCellsAndOpensTheBoard) {
  const BoardGrid stuck = Draw({"ABCD.", "CDAB.", "EFGH.", "GHEF."});
  for (int seed = 1; seed <= 20; ++seed) {
    BoardGrid board = stuck;
    SubtractiveRandom random(seed);
    EXPECT_EQ(rules::ShuffleBoard(board, random), rules::ShuffleOutcome::Promising);
    // Sixteen tiles hold eight pairs, so a board that is cleared before the tenth step has to
    // count as a success.
    EXPECT_TRUE(rules::CanMoveSteps(board, 10));
    EXPECT_EQ(board.OccupiedCells(), stuck.OccupiedCells());
    EXPECT_TRUE(std::ranges::is_permutation(board.Contents(), stuck.Contents()));
  }
}

TEST(Shuffle, EndsOnBoardsThatCannotBeCleared) {
  SubtractiveRandom random(1);
  BoardGrid onePair = Draw({"ABCA"});
  EXPECT_EQ(rules::ShuffleBoard(onePair, random), rules::ShuffleOutcome::CanMove);
  EXPECT_TRUE(rules::FirstValidMove(onePair));

  // Taken by value because ShuffleBoard changes the board and the elements of the list are const.
  // None of the three boards holds two tiles of one face.
  for (BoardGrid board : {Draw({"ABC"}), Draw({".A"}), Draw({".."})}) {
    EXPECT_EQ(rules::ShuffleBoard(board, random), rules::ShuffleOutcome::Impossible);
  }
}

}  // namespace
}  // namespace radever
