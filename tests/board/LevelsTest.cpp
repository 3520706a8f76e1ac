/*
 * Checks the shipped levels by dealing their boards and playing them with the bare rules, without
 * a running game. DealOf makes a board from a table row and its seed, ReplayProof plays the
 * recorded solution on it, and RandomPlayClears plays blindly until no move is left. A proof is a
 * list of moves that fits one deal, so a change to dealing or to the rules can break it. The last
 * tests load faulty and empty tables instead.
 */
#include <gmock/gmock.h>

#include "Boards.h"
#include "ShippedLevels.h"
#include "board/model/Deal.h"
#include "board/model/MoveRules.h"
#include "board/saves/GameSave.h"
#include "framework/SubtractiveRandom.h"
#include "framework/json/JsonSerializer.h"

namespace radever {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;
using testing::ThrowsMessage;

std::vector<Vec2i> CellsOf(const LevelConfig& config) { return FromJsonText<std::vector<Vec2i>>(config.posConfig); }

BoardGrid DealOf(const LevelConfig& config) {
  return rules::Deal(config.column, config.row, CellsOf(config), config.seed);
}

/// The points of the board's proof; none unless every move is legal and the last one clears the board.
std::optional<int> ReplayProof(const LevelConfig& config) {
  Position position{.board = DealOf(config)};
  int score = 0;
  for (const Move& move : ShippedProofs().at(config.id).moves) {
    const rules::Partners partners = rules::FindPartners(position.board, move);
    // A move is legal when it meets a partner and goes no further than its tile can slide.
    if (partners.empty() || move.distance > rules::GetMaxDistance(position.board, move.from, move.direction)) return {};
    // Scored before the pair is played, while the partners found still match the board.
    score += rules::PointsPerCell * rules::PairDistance(move, partners.front());
    position.PlayPair(move);
  }
  return position.board.Empty() ? std::optional(score) : std::nullopt;
}

bool RandomPlayClears(BoardGrid board, SubtractiveRandom& random) {
  Position position{.board = std::move(board)};
  while (true) {
    const std::vector<Move> moves = rules::FindValidMoves(position.board).moves;
    // Being stuck ends the game too, and counts as a loss if tiles remain.
    if (moves.empty()) return position.board.Empty();
    position.PlayPair(moves[random.NextIndex(moves.size())]);
  }
}

TEST(ShippedLevels, EveryBoardCanBeClearedWithoutProps) {
  for (const LevelConfig& config : ShippedTables().LevelConfigTable().DataList()) {
    SCOPED_TRACE(config.id);
    EXPECT_NE(config.seed, 0);
    EXPECT_THAT(config.difficulty, AllOf(Ge(0), Le(3)));
    // A failed proof becomes 0 here and so fails the same check as one that scores nothing.
    EXPECT_GT(ReplayProof(config).value_or(0), 0);
    // A cell that is listed twice or lies off the board gets no tile.
    if (const auto cells = CellsOf(config); !cells.empty()) EXPECT_EQ(DealOf(config).GetTilesLeft(), std::ssize(cells));
  }
}

TEST(ShippedLevels, EveryLevelHasItsOwnBoardAndTheTablesRepeat) {
  const Tables& tables = ShippedTables();
  std::set<int> boards;
  for (int level = 1; level <= 500; ++level) boards.insert(tables.NormalBoard(level).id);
  for (int level = 1; level <= 200; ++level) boards.insert(tables.HardBoard(level).id);
  for (int day = 1; day <= 366; ++day) boards.insert(tables.DailyBoard(day).id);
  // The set drops repeated ids, so the full 1066 means that no board serves two levels, even
  // across modes.
  EXPECT_EQ(boards.size(), 500u + 200 + 366);

  // Past level 500 the boards of 30 to 500 come round again, a run of 471: 501 shows 30, 971 shows
  // 500, and 972 is back at 30.
  EXPECT_EQ(tables.NormalBoard(501).id, tables.NormalBoard(30).id);
  EXPECT_EQ(tables.NormalBoard(971).id, tables.NormalBoard(500).id);
  EXPECT_EQ(tables.NormalBoard(972).id, tables.NormalBoard(30).id);
  EXPECT_EQ(tables.HardBoard(201).id, tables.HardBoard(1).id);
  EXPECT_THROW(tables.NormalBoard(0), std::out_of_range);
}

TEST(ShippedLevels, TheFirstTenLevelsForgiveRandomPlay) {
  // The fixed seed repeats the same games on every run. One generator serves all ten levels, so a
  // change to an early board also alters the games played on later ones.
  SubtractiveRandom random(99);
  for (int level = 1; level <= 10; ++level) {
    const BoardGrid board = DealOf(ShippedTables().NormalBoard(level));
    int cleared = 0;
    // The board is passed by value, so each game starts from the full deal.
    for (int game = 0; game < 100; ++game) cleared += RandomPlayClears(board, random);
    EXPECT_GT(cleared, 90) << "level " << level;
  }
}

TEST(ShippedLevels, NormalRisesToWhereHardBeginsAndAFifthHaveAShape) {
  const Tables& tables = ShippedTables();
  const auto sizeOf = [](const LevelConfig& config) { return Vec2i{config.column, config.row}; };
  EXPECT_EQ(sizeOf(tables.NormalBoard(1)), Vec2i(4, 4));
  EXPECT_EQ(sizeOf(tables.NormalBoard(500)), Vec2i(8, 10));
  EXPECT_EQ(sizeOf(tables.HardBoard(1)), Vec2i(8, 10));
  EXPECT_EQ(sizeOf(tables.HardBoard(200)), Vec2i(10, 14));

  int shaped = 0;
  std::array<int, 5> clearRatesByHundred{};
  for (int level = 1; level <= 500; ++level) {
    shaped += !tables.NormalBoard(level).posConfig.empty();
    // Levels 1 to 100 fall in slot 0 and 401 to 500 in slot 4, as 499 / 100 is 4. Each slot sums
    // 100 levels, so the sums compare like averages.
    clearRatesByHundred.at((level - 1) / 100) += ShippedProofs().at(tables.NormalBoard(level).id).clearRate;
  }
  EXPECT_NEAR(shaped, 100, 10);
  EXPECT_GT(clearRatesByHundred[0], clearRatesByHundred[2]);
  EXPECT_GT(clearRatesByHundred[2], clearRatesByHundred[4]);
}

TEST(ShippedLevels, TourGoalsTakeOneOrTwoBoards) {
  const auto& boards = ShippedTables().LevelConfigTable();
  ASSERT_EQ(ShippedTables().TreasureTourLevelTable().Count(), 182);
  for (const TreasureTourLevel& level : ShippedTables().TreasureTourLevelTable().DataList()) {
    SCOPED_TRACE(level.id);
    // This has to stop the test, since front() on an empty goal is undefined and an empty moreIds
    // would check nothing.
    ASSERT_FALSE(level.goal.empty() || level.moreIds.empty());
    for (const int moreId : level.moreIds) {
      if (level.gameMode == GameMode::Score) {
        // The level's own board and any one of the further boards must reach the goal together:
        // proofs of 500 and 450 points allow a goal of up to 950.
        EXPECT_LE(level.goal.front(), ReplayProof(boards[level.id]).value() + ReplayProof(boards[moreId]).value());
      } else {
        EXPECT_THAT(level.goal, testing::Each(testing::AnyOf(2, 4, 6, 8)));
        EXPECT_EQ(DealOf(boards[moreId]).GetTilesLeft() % 4, 0) << "a face with two tiles could leave a goal open";
      }
    }
  }
}

TEST(ShippedLevels, TheTutorialTeachesEachKindOfMoveInTurn) {
  const auto save = FromJsonText<NormalGameSave>(ReadBuiltFile("share/radever/tables/save_0.json"));
  Position position = save.ToPosition();
  std::vector<HintType> types;
  std::vector<bool> pushes;
  // These index the valid moves, which are found anew after each pair, so the test depends on the
  // order in which FindValidMoves lists them.
  for (const std::size_t index : {2, 12, 0, 3, 0}) {
    const Move move = rules::FindValidMoves(position.board).moves.at(index);
    types.push_back(rules::GetHintType(move, rules::FindPartners(position.board, move)));
    pushes.push_back(rules::IsPush(position.board, move));
    position.PlayPair(move);
  }
  EXPECT_TRUE(position.board.Empty());
  EXPECT_THAT(types[0], testing::AnyOf(HintType::TapHorizontal, HintType::TapVertical));
  EXPECT_THAT(types[1], testing::AnyOf(HintType::TapHorizontalFar, HintType::TapVerticalFar));
  // Compares by enum order, so DragHorizontal and whatever is declared after it will pass.
  EXPECT_GE(types[2], HintType::DragHorizontal);
  EXPECT_EQ(pushes, (std::vector{false, false, false, true, false}));
  // No two steps in a row may be of one kind, though a kind may come back later.
  EXPECT_EQ(std::ranges::adjacent_find(types), types.end());
}

TEST(Tables, AFaultyTableIsRefusedByName) {
  for (const char* faulty : {"", "{}", R"([{"id":1}])", R"([{"id":1,"level_id":"x"}])",
                             R"([{"id":1,"level_id":1},{"id":1,"level_id":2}])"}) {
    const auto load = [&](std::string_view name) {
      // The other tables load as empty lists, which the next test shows to be accepted, so the
      // error can only come from the faulty one.
      return Json::Parse(name == "datatable_levelhardmodetable" ? faulty : "[]");
    };
    EXPECT_THAT([&] { Tables{load}; }, ThrowsMessage<std::runtime_error>(HasSubstr("levelhardmode"))) << faulty;
  }
}

TEST(Tables, AnEmptyTableServesNoLevel) {
  const Tables tables([](std::string_view) { return Json::Parse("[]"); });
  // Level 31 lies beyond 30, where repeating begins, so this asks for a repeated level when there
  // is none to repeat.
  EXPECT_THROW(tables.NormalBoard(31), std::out_of_range);
  EXPECT_THROW(tables.HardBoard(1), std::out_of_range);
}

}  // namespace
}  // namespace radever
