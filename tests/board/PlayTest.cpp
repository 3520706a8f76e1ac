/*
 * Plays games through taps, drags and commands, then checks the board, the score and the events
 * that were sent. Record has to be called before the action it watches; the list it returns keeps
 * growing, so later steps are checked through the same reference. Where positions are compared
 * whole, the undo history counts too, which shows that a miss or a cancelled choice leaves nothing
 * behind.
 */
#include <fstream>
#include <map>

#include "BoardGameTest.h"
#include "board/commands/DealCommands.h"
#include "engine/task/CancellationToken.h"
#include "framework/json/Json.h"
#include "ui/panels/IUIService.h"

namespace radever {
namespace {

using Play = BoardGameTest;
using testing::ElementsAre;
using testing::Field;

TEST_F(Play, APairScoresByItsDistanceFromWhereTheMoveBegan) {
  Open(Draw({"BB.A", "CC..", "A..."}));
  const auto& pairs = Record<TilesPairedEvent>();
  const auto& notices = Record<UpdateScoreWithAnimEvent>();

  // A slides from (0, 0) to (3, 0) and sees its twin at (3, 2). The distance runs from the start,
  // 3 + 2 = 5, and scores 500; the neighbouring C's add 100. Two of the six tiles are then left,
  // so the half is passed.
  ASSERT_TRUE(DragTile({0, 0}, Direction::Right, 3));
  ASSERT_TRUE(TapTile(0, 1));
  EXPECT_EQ(Picture(), "BB../..../....");
  EXPECT_THAT(pairs, ElementsAre(Field(&TilesPairedEvent::distance, 5), Field(&TilesPairedEvent::distance, 1)));
  EXPECT_EQ(Score(), 600);
  EXPECT_TRUE(BoardData().HalfGame());

  // However often the meeting of a pair is reported, each pair is announced once.
  for (int i = 0; i < 3; ++i) SendEvent(TilesClampedEvent{});
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(std::tuple(notices[0].scoreAdd, notices[0].currentScore, notices[0].currentCombo), std::tuple(500, 500, 1));
  EXPECT_EQ(std::tuple(notices[1].scoreAdd, notices[1].currentScore, notices[1].currentCombo), std::tuple(100, 600, 2));

  SendCommand<CmdUndo>();
  EXPECT_EQ(Score(), 500);
  SendCommand<CmdUndo>();
  EXPECT_EQ(Picture(), "BB.A/CC../A...");
  EXPECT_EQ(Score(), 0);
}

TEST_F(Play, AMissEndsTheComboUnlessTheDragWentNowhere) {
  Open(Draw({"AB.CCBA"}));
  const auto& combos = Record<UpdateComboEvent>();
  // Distance 0 is no miss and sends no combo event. Each of the three tries after it is one, and
  // the tiles end where they were.
  EXPECT_FALSE(DragTile({1, 0}, Direction::Right, 0));
  EXPECT_TRUE(combos.empty());
  EXPECT_FALSE(DragTile({1, 0}, Direction::Right, 1));
  EXPECT_FALSE(TapTile(0, 0));
  EXPECT_FALSE(DragTile({1, 0}, Direction::Right, 3)) << "it would see its twin, but there is no room";
  EXPECT_EQ(combos.size(), 3u);
  EXPECT_EQ(CurrentPosition(), Position{.board = Draw({"AB.CCBA"})});
}

TEST_F(Play, TheOnlyPairIsABreakThroughWhenItOpensSeveral) {
  Open(Draw({"DCE", "BAB", "EAF", "FCD"}));
  const auto& pairs = Record<TilesPairedEvent>();
  // Either A could be tapped, so this counts pairs and not moves. With the A's gone, B sees B
  // across row 2 and C sees C down the middle column, which makes the first pair a break through.
  // The second is chosen among several and is not.
  ASSERT_EQ(BoardData().ValidMoveCount().Value(), 1);
  PlayPairs(2);
  EXPECT_THAT(pairs,
              ElementsAre(Field(&TilesPairedEvent::breakThrough, true), Field(&TilesPairedEvent::breakThrough, false)));
}

TEST_F(Play, SeveralPartnersOpenAChoiceThatCanBeCancelled) {
  Open(Draw({".A.", "AC.", ".AA", "C.."}));
  const Position before = CurrentPosition();
  const auto& choices = Record<StartMultiPairEvent>();
  const auto& undos = Record<UndoTilesEvent>();

  // A stops at (1, 2) between two twins, so no tile is removed until one is chosen. The upper twin
  // is offered before the lower, in the order of the partner search.
  ASSERT_TRUE(DragTile({0, 2}, Direction::Right, 1));
  EXPECT_EQ(Picture(), ".A./.AC/.AA/C..");
  ASSERT_EQ(choices.size(), 1u);
  EXPECT_THAT(choices[0].tilesCanPair, ElementsAre(before.board[{1, 3}], before.board[{1, 1}]));

  SendCommand<CmdMultiPairCancel>();
  EXPECT_EQ(CurrentPosition(), before);
  ASSERT_EQ(undos.size(), 1u);
  EXPECT_EQ(undos[0].type, UndoType::MultiCancel);
  EXPECT_TRUE(undos[0].recoveredTiles.empty());
}

TEST_F(Play, AStuckGameIsLostUntilItIsShuffledAndAnEmptyBoardWins) {
  Open(Draw({"CCABAB"}));
  ASSERT_TRUE(TapTile(0, 0));
  EXPECT_EQ(Game().GameStatus(), GameStatus::Lose);
  EXPECT_FALSE(SendCommand<CmdHint>());

  const auto& undoStatus = Record<UpdateUndoStatusEvent>();
  SendCommand<CmdShuffle>();
  EXPECT_EQ(Game().GameStatus(), GameStatus::Playing);
  // The shuffle ends the undo history, so the undo below finds nothing and the 100 points stay.
  EXPECT_THAT(undoStatus, ElementsAre(Field(&UpdateUndoStatusEvent::canUndo, false)));
  SendCommand<CmdUndo>();
  EXPECT_EQ(Score(), 100) << "with nothing to undo, no points are taken back";

  PlayPairs(2);
  EXPECT_EQ(Game().GameStatus(), GameStatus::Win);
}

TEST_F(Play, AHintShowsTheFirstMoveAndStaysPaidUntilThePair) {
  Open(Draw({"CA.B", "ABC."}));
  const auto& hints = Record<HintEvent>();
  const auto& uses = Record<UsePropQuestData>();
  // The first move pushes A, B and C right until A stops below its twin, which is a horizontal
  // drag. A baby hint appears only for a kind it was asked for, and neither sets the flag nor
  // counts as a use.
  EXPECT_FALSE(SendCommand<CmdBabyHint>({HintType::TapHorizontal, HintType::DragVertical}));
  EXPECT_TRUE(SendCommand<CmdBabyHint>({HintType::DragHorizontal}));
  EXPECT_FALSE(BoardData().HintFlag());
  EXPECT_TRUE(uses.empty());

  EXPECT_TRUE(SendCommand<CmdHint>());
  EXPECT_TRUE(BoardData().HintFlag());
  EXPECT_EQ(uses.size(), 1u);
  ASSERT_EQ(hints.size(), 2u);
  EXPECT_EQ(hints[1].move, (radever::Move{{0, 0}, Direction::Right, 1}));
  EXPECT_THAT(hints[1].tilesForMoving,
              ElementsAre(Field(&TileData::typeId, 1), Field(&TileData::typeId, 2), Field(&TileData::typeId, 3)));
  EXPECT_THAT(SendCommand<CmdGetHintDesc>({hints[1].hintType, "<tap>", "<drag>"}),
              testing::ContainsRegex("<drag>.+</color>"));

  PlayPairs(1);
  EXPECT_FALSE(BoardData().HintFlag());
}

TEST_F(Play, AnalyticsHearOfEarlyMissesPaidHintsAndTheHalfWayPointOnce) {
  Frames(30);
  Open(Draw({"AABBCCDDEFFE"}));
  for (const int level : {99, 100}) {
    Levels().CurrentLevel().SetValue(level);
    TapTile(8, 0);
  }
  // The second hint is free because no pair was made since the first; the hint after the pairs is
  // paid again, which makes two uses. Three pairs clear half of the twelve tiles, and the fourth
  // must not report the half again.
  SendCommand<CmdHint>();
  SendCommand<CmdHint>();
  PlayPairs(4);
  SendCommand<CmdHint>();

  std::map<std::string, int> counts;
  std::ifstream file(options.dataDir / "analytics.jsonl");
  for (std::string line; std::getline(file, line);) ++counts[Json::Parse(line).Find("event")->AsString()];
  EXPECT_EQ(counts["normal_level_error"], 1);
  EXPECT_EQ(counts["prop_use"], 2);
  EXPECT_EQ(counts["normal_level_half"], 1);
}

TEST_F(Play, TheScoreIsRatedBetweenNoComboAndOneLongCombo) {
  const auto rating = [&](int score, int pairs) {
    // Each rating starts a fresh save, so that no score carries over from the call before.
    const auto save = std::make_shared<NormalGameSave>();
    save->board = Draw({"AA"});
    save->scoreData.score = {100, score};
    SendCommand<CmdStartSave>(save);
    return GetService<IGameScoreService>().GetScorePercentage(pairs);
  };
  EXPECT_EQ(rating(2400, 10), -1);
  // The tolerances admit about 0.75 to 0.80 here and 0.875 to 0.90 on the next line, so the rating
  // is held to a band, not to one value.
  EXPECT_NEAR(rating(1000, 10), 0.775, 0.0251);
  EXPECT_NEAR(rating(3300, 10), 0.8875, 0.0126);
  EXPECT_FLOAT_EQ(rating(4800, 11), 0.9999f);
  EXPECT_FLOAT_EQ(rating(300, 1), 0.9999f);
}

TEST_F(Play, AutoPlayHoldsTheInputUntilItIsCancelled) {
  SendCommand<CmdGenerateBoardData>({.column = 6, .row = 6, .seed = 3});
  CancellationSource source;
  // The task is kept so that its end can be checked after the cancel. Of 36 tiles three pairs go
  // in two frames, and none after it.
  const Task<> playing = SendCommand<CmdAutoPlay>({.token = source.Token(), .isAsync = true, .onlyData = true});
  Frames(2);
  EXPECT_EQ(BoardData().GetTilesLeft(), 30);
  EXPECT_TRUE(GetService<IUIService>().IsLockInput());

  source.Cancel();
  Frames();
  EXPECT_TRUE(playing.IsDone());
  EXPECT_EQ(BoardData().GetTilesLeft(), 30);
  EXPECT_FALSE(GetService<IUIService>().IsLockInput());
}

TEST_F(Play, TheSeedSweepReportsEachSeedThatItFinished) {
  CancellationSource source;
  const Task<> sweep =
      SendCommand<CmdGenerateLevels>({.column = 2, .row = 1, .seed = 7, .maxAttempts = 2, .token = source.Token()});
  Frames(5);
  source.Cancel();
  Frames();
  EXPECT_TRUE(sweep.IsDone());
  // The text must equal one whole log entry, so seeds 7 and 8 are listed and no others. Two tiles
  // in a row of two can always be paired, hence 100 percent.
  EXPECT_THAT(log.Infos(), testing::Contains("2\t1\t7\t1\t100.00 %\n2\t1\t8\t1\t100.00 %\n"));
}

}  // namespace
}  // namespace radever
