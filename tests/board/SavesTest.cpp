/*
 * Stores games, restarts and checks what can be resumed. SaveGame writes the running game as JSON
 * under the key of its mode, with the undo records, and the service gives back a save or null when
 * asked for one. Starting from that save has to restore the position, score, counters and moves,
 * while a record that breaks a rule of the board is reported in the log and refused.
 */
#include "BoardGameTest.h"
#include "board/saves/IGameSaveService.h"
#include "framework/prefs/IPrefService.h"
#include "services/counter/IForEventService.h"

namespace radever {
namespace {

// The accessors look the service up at each call and hold no reference, so tests can use them on
// both sides of a Restart.
class Saves : public BoardGameTest {
 protected:
  IGameSaveService& SaveService() const { return GetService<IGameSaveService>(); }
  IPrefService& Prefs() const { return GetService<IPrefService>(); }
};

TEST_F(Saves, AGameResumesIdenticallyAfterARestart) {
  SendCommand<CmdStartNormalLevel>({.level = 7});
  const Position deal = CurrentPosition();
  PlayPairs(10);
  GetService<IForEventService>().SetStep(12);
  GetService<IForEventService>().SetTime(41.5f);
  const Position left = CurrentPosition();
  const std::vector<radever::Move> moves = BoardData().ValidMoves();
  const int score = Score();

  // SaveGame is not called here, so the play or the restart itself must have stored the game.
  Restart();
  const auto& starts = Record<GameStartEvent>();
  const auto save = SaveService().HasNormalSave();
  ASSERT_TRUE(save);
  SendCommand<CmdStartSave>(save);
  EXPECT_EQ(CurrentPosition(), left);
  EXPECT_EQ(BoardData().ValidMoves(), moves);
  EXPECT_EQ(Score(), score);
  EXPECT_TRUE(BoardData().HalfGame());
  EXPECT_EQ(GetService<IForEventService>().Step(), 12);
  EXPECT_NEAR(GetService<IForEventService>().Time(), 41.5, 0.1);
  EXPECT_TRUE(starts.at(0).isSave);

  while (BoardData().CanUndo()) SendCommand<CmdUndo>();
  EXPECT_EQ(CurrentPosition(), deal);
  EXPECT_EQ(Score(), 0);

  // The save belongs to level 7 and no longer counts once the current level is another.
  Levels().CurrentLevel().SetValue(8);
  EXPECT_FALSE(SaveService().HasNormalSave());
}

TEST_F(Saves, EachModeKeepsItsOwnGame) {
  const DateTime date(2026, 2, 3);
  SendCommand<CmdStartHardLevel>({.level = 2});
  SaveService().SaveGame();
  SendCommand<CmdStartDailyChallenge>({.date = date});
  SaveService().SaveGame();
  SendCommand<CmdStartTreasureTour>({.level = 2});
  SaveService().SaveGame();
  SendCommand<CmdStartFirstRun>();

  Restart();
  EXPECT_FALSE(SaveService().HasNormalSave());
  ASSERT_TRUE(SaveService().HasHardSave() && SaveService().HasDailyChallengeSave());
  EXPECT_EQ(SaveService().HasDailyChallengeSave()->dailyDate, date);
  SendCommand<CmdStartSave>(SaveService().HasTreasureTourSave());
  EXPECT_EQ(Game().GameMode(), GameMode::Score);

  Game().SetGameStatus(GameStatus::Win);
  // ClearSave applies to the mode being played, here the resumed tour. As the game is won, the
  // SaveGame after it must not bring the save back.
  SaveService().ClearSave();
  SaveService().SaveGame();
  EXPECT_FALSE(SaveService().HasTreasureTourSave());
  EXPECT_EQ(Prefs().GetString("TreasureTourGameSave", ""), "null");
  EXPECT_TRUE(SaveService().HasHardSave());
}

TEST_F(Saves, TheStoredFormListsColumnsAndTheNewestUndoRecordFirst) {
  Open(Draw({"AABB"}));
  TapTile(0, 0);
  SaveService().SaveGame();
  // The text is compared from its start, so the order of the keys matters. Removed tiles are
  // written as zeros, which keeps each column at its full length. The partner at (1, 0) leads the
  // records because it was removed last.
  EXPECT_THAT(Prefs().GetString("NormalGameSave", ""),
              testing::StartsWith(R"({"board":[[{"uniqueId":0,"typeId":0}],[{"uniqueId":0,"typeId":0}],)"
                                  R"([{"uniqueId":3,"typeId":2}],[{"uniqueId":4,"typeId":2}]],"difficulty":0,)"
                                  R"("antiMoves":[{"breakPoint":false,"isRemove":true,"pos":[1,0],)"
                                  R"("data":{"uniqueId":2,"typeId":1}},)"));
}

TEST_F(Saves, AMoveThatWaitsForItsPartnerIsNotSaved) {
  Open(Draw({".A.", "AC.", ".AA", "C.."}));
  const Position before = CurrentPosition();
  ASSERT_TRUE(DragTile({0, 2}, Direction::Right, 1));
  SaveService().SaveGame();
  // No partner has been chosen, so the save holds the board from before the slide.
  EXPECT_EQ(SaveService().HasNormalSave()->ToPosition(), before);
}

TEST_F(Saves, ARecordThatCannotBeAGameCountsAsUnreadable) {
  const std::string one = R"({"uniqueId":1,"typeId":5})";
  const std::string two = R"({"uniqueId":2,"typeId":5})";
  const std::string pair = R"("board":[[)" + one + "],[" + two + "]]";
  const auto loads = [&](const std::string& members) {
    Prefs().SetString("NormalGameSave", R"({"level":1,)" + members + "}");
    // Emptied first, so that the count below covers this record alone.
    log.Clear();
    Restart();
    const bool loaded = SaveService().HasNormalSave() != nullptr;
    EXPECT_EQ(log.Count("Failed to parse NormalGameSave"), loaded ? 0 : 1) << members;
    return loaded;
  };

  // The plain pair shows that the wrapping loads. The records below fail for a missing or empty
  // board, a board without tiles, columns of unequal length, a repeated id, face 43 where 42 is
  // the last, an undo record outside the board, and one that puts tile 1 at (1, 0) while it lies
  // at (0, 0).
  EXPECT_TRUE(loads(pair));
  for (const std::string& members : std::vector<std::string>{
           R"("board":null)",
           R"("board":[[]])",
           R"("board":[[{}],[{}]])",
           R"("board":[[)" + one + "],[" + two + ",{}]]",
           R"("board":[[)" + one + "],[" + one + "]]",
           R"("board":[[)" + one + R"(],[{"uniqueId":2,"typeId":43}]])",
           pair + R"(,"antiMoves":[{"pos":[2,0]}])",
           pair + R"(,"antiMoves":[{"pos":[1,0],"data":)" + one + "}]",
       }) {
    EXPECT_FALSE(loads(members)) << members;
  }
}

TEST_F(Saves, LevelsAreKeptAndNeverReadBelowOne) {
  Levels().CurrentLevel().SetValue(12);
  Levels().CurrentHardLevel().SetValue(3);
  // Level 12 means 11 finished and hard level 3 means 2, together 13. Further down -4 is read as
  // 1, which adds none, so 11 remain.
  EXPECT_EQ(Levels().FinishedTotalLevel().Value(), 13);

  Prefs().SetInt("CurrentHardLevel", -4);
  Restart();
  EXPECT_EQ(Levels().CurrentLevel().Value(), 12);
  EXPECT_EQ(Levels().CurrentHardLevel().Value(), 1);
  EXPECT_EQ(Levels().FinishedTotalLevel().Value(), 11);
}

}  // namespace
}  // namespace radever
