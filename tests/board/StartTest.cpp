/*
 * Opens games from the menu, the level tables, saves and tour goals, and checks the board that
 * results. Generating the tiles and building the board are separate commands, and the opened board
 * must offer a move even if the tiles it was given do not. Input that cannot be used has to be
 * refused before the running game is touched. Steps within a test share one game, so each begins
 * with what the last one left.
 */
#include "BoardGameTest.h"
#include "board/commands/DealCommands.h"
#include "board/levels/ITablesService.h"
#include "board/levels/LegacyLevelFiles.h"
#include "board/saves/IGameSaveService.h"
#include "engine/assets/Catalogue.h"
#include "engine/assets/TextAsset.h"
#include "events/tour/ITreasureTourGamePlayService.h"
#include "framework/assets/IAssetService.h"
#include "framework/prefs/IPrefService.h"
#include "services/attribution/IAttributionStatusService.h"
#include "ui/panels/IUIService.h"

namespace radever {
namespace {

using Starting = BoardGameTest;

TEST_F(Starting, TheMenuResumesTheCurrentLevelAndDealsAnyOther) {
  GetService<IPrefService>().SetBool("GuideFirstRun", true);
  SendCommand<CmdStartNormalLevel>({.level = 12});
  PlayPairs(2);
  const Position left = CurrentPosition();
  Restart();
  Seconds(8);

  const auto& builds = Record<BoardBuildEvent>();
  const auto play = [&] {
    const std::size_t before = builds.size();
    SendCommand<CmdMainNormalPlay>();
    // The level is open once a new build event has come and the input is free. A failed ASSERT
    // leaves only this lambda, which is why its calls are wrapped in ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(RunUntil([&] { return builds.size() > before && !GetService<IUIService>().IsLockInput(); }));
    Seconds(2);
  };
  ASSERT_NO_FATAL_FAILURE(play());
  EXPECT_EQ(CurrentPosition(), left);

  Levels().CurrentLevel().SetValue(13);
  ASSERT_NO_FATAL_FAILURE(play());
  ASSERT_EQ(builds.size(), 2u);
  EXPECT_FALSE(builds[1].save);
  EXPECT_EQ(builds[1].delay, 0.5f);
  EXPECT_EQ(Score(), 0);
}

TEST_F(Starting, NoLevelOpensWithoutAMove) {
  // No A or B here can reach its twin, so opening has to change the board.
  Open(Draw({"ABAB"}));
  EXPECT_FALSE(BoardData().ValidMoves().empty());

  SendCommand<CmdClearBoard>();
  SendCommand<CmdGenerateBoardData>({.column = 2, .row = 1, .seed = 1});
  // Playing the only pair empties the board before it is built, so the two tiles found afterwards
  // come from a new deal.
  BoardData().PlayPair(BoardData().ValidMoves().front());
  SendCommand<CmdBuildBoard>({});
  EXPECT_EQ(BoardData().GetTilesLeft(), 2);
}

TEST_F(Starting, RefacingRecountsTheMoves) {
  Open(Draw({"CCABAB"}));
  EXPECT_EQ(BoardData().ValidMoveCount().Value(), 1);
  // With its B's turned into A's the row is CCAAAA: one pair of C's and three neighbouring pairs
  // of A's.
  BoardData().ReplaceFace(2, 1);
  EXPECT_EQ(BoardData().ValidMoveCount().Value(), 4);
}

TEST_F(Starting, FaultyInputLeavesTheBoardAloneOrDealsAFullOne) {
  Open(Draw({"AA"}));
  EXPECT_THROW(SendCommand<CmdGenerateBoardData>({.column = 65, .row = 2}), std::invalid_argument);
  EXPECT_THROW(SendCommand<CmdStartSave>(std::make_shared<HardGameSave>()), std::invalid_argument);
  EXPECT_EQ(Picture(), "AA");
  EXPECT_EQ(Game().GameMode(), GameMode::Normal);

  EXPECT_EQ(SendCommand<CmdGetPosList>("[[0,1],[2,3]]"), (std::vector<Vec2i>{{0, 1}, {2, 3}}));
  // An empty list leaves out no cell, so the deal would be a full one. Two of these four texts are
  // logged as failures.
  for (const char* text : {"", "[]", "[[1]]", "cells"}) EXPECT_TRUE(SendCommand<CmdGetPosList>(text).empty());
  EXPECT_EQ(log.Count("Failed to deserialize position list: "), 2);
}

TEST_F(Starting, OfferWallPlayersGetSmallFullBoardsAndTheTableStaysAsItIs) {
  const auto& tables = GetService<ITablesService>();
  // This is a copy from before the flag is set. The tour lookup at the end uses the same id, so it
  // would differ if the small board had been written into the table.
  const LevelConfig shaped = tables.GetHardLevelConfig(3);
  ASSERT_FALSE(shaped.posConfig.empty());
  const auto summary = [](const LevelConfig& config) {
    return std::tuple(config.column, config.row, config.difficulty, config.posConfig);
  };

  GetService<IAttributionStatusService>().OfferWallDebug = true;
  EXPECT_EQ(summary(tables.GetHardLevelConfig(3)), std::tuple(6, 8, 1, ""));
  EXPECT_EQ(summary(tables.GetHardLevelConfig(10)), std::tuple(7, 9, 2, ""));
  EXPECT_EQ(summary(tables.GetNormalLevelConfig(500)), std::tuple(6, 8, 1, ""));
  EXPECT_EQ(summary(tables.GetNormalLevelConfig(1)), std::tuple(4, 4, 0, ""));
  EXPECT_EQ(summary(tables.GetTreasureTourLevelConfig(shaped.id, GameMode::Score)), summary(shaped));
}

TEST_F(Starting, AFurtherTourBoardHoldsWhatTheGoalsStillNeedAndKeepsTheScore) {
  // A reference to the service's own map, so the assignment in the loop sets the goals for the
  // next board.
  auto& goals = GetService<ITreasureTourGamePlayService>().CollectGoalMap();
  const auto tilesOf = [&](int face) {
    return std::ranges::count(BoardData().Board()->Contents(), face, &TileData::typeId);
  };
  SendCommand<CmdStartTreasureTour>({.level = 3});
  EXPECT_EQ(Game().GameMode(), GameMode::Collect);
  ASSERT_EQ(goals.size(), 3u);
  for (const auto& [face, progress] : goals) EXPECT_EQ(tilesOf(face), 4);
  PlayPairs(1);
  const int score = Score();

  for (int face = 1; face <= 40; ++face) {
    // Each goal still needs four tiles: 6 - 2, 4 - 0 and 8 - 4. The loop stops at 40 so that face
    // + 2 stays within the 42 faces.
    goals = {{face, {2, 6}}, {face + 1, {0, 4}}, {face + 2, {4, 8}}};
    SendCommand<CmdKeepPlayingTreasureTour>({.level = 3});
    for (const auto& goal : goals) EXPECT_GE(tilesOf(goal.first), 4) << "face " << goal.first;
  }
  EXPECT_EQ(Score(), score);

  SendCommand<CmdStartTreasureTour>({.level = 2});
  // The list counts from 0, so index 1 is level 2.
  const int target = GetService<ITablesService>().Tables().TreasureTourLevelTable().DataList()[1].goal.front();
  EXPECT_EQ(GetService<ITreasureTourGamePlayService>().ScoreGoal().Value(), GoalProgress(0, target));
  EXPECT_EQ(Score(), 0);
}

TEST_F(Starting, LayeredLevelFilesCanBeRead) {
  auto& assets = GetService<IAssetService>();
  Catalogue::Current().Add("lists", TextAsset{"lists", "layer=[0, 1] x=[2,3] y=[4,5]"});
  Catalogue::Current().Add("stones", TextAsset{"stones", R"({"layers":[{"index":2,"stones":[{"x":1,"y":0.5}]}]})"});
  // The lists give coordinates at twice the scale, so x 3 and y 5 become 1.5 and 2.5. The JSON
  // form keeps its scale but flips y, so 0.5 becomes -0.5. In both the layer ends up as z.
  EXPECT_EQ(OLevelConfig0::LoadPos(assets, "lists"), (std::vector<Vec3>{{1, 2, 0}, {1.5f, 2.5f, 1}}));
  EXPECT_EQ(OLevelConfig1::LoadPos(assets, "stones"), (std::vector<Vec3>{{1, -0.5f, 2}}));
  EXPECT_EQ(OLevelConfig1::LoadPos(assets, "absent"), std::nullopt);
}

}  // namespace
}  // namespace radever
