/*
 * Covers the ways out of a level that is not won: rescuing it with a prop, restarting it, leaving
 * it for another screen and taking it up again after a launch. Each test begins a level by its
 * start command, plays some of it by touch, then looks at the panel on top, the saves or the
 * analytics events of the run.
 */
#include "FlowTest.h"
#include "board/saves/IGameSaveService.h"
#include "screens/flow/LeaveCommands.h"

namespace radever {
namespace {

using testing::ElementsAre;

class LeaveTest : public FlowTest {
 protected:
  void GetStuck() {
    Begin<CmdStartNormalLevel>({7});
    // Saves the game before losing, so that a save exists and its absence afterwards shows that
    // the loss removed it.
    GetService<IGameSaveService>().SaveGame();
    player.Lose();
    AwaitPanel("UILose");
  }
};

TEST_F(LeaveTest, AShuffleSavesALostGame) {
  GetStuck();
  EXPECT_FALSE(GetService<IGameSaveService>().HasNormalSave());
  Back();
  Seconds(1);
  ASSERT_EQ(TopPanel(), "UILose");

  const int propsBefore = Props();
  Tap("PropBtnLoseShuffle");
  AwaitPanel("UIGame");
  EXPECT_EQ(Props(), propsBefore - 1);
  EXPECT_EQ(State().status, static_cast<int>(GameStatus::Playing));

  const int score = State().score;
  player.PlayPairs(1);
  EXPECT_GT(State().score, score);
}

TEST_F(LeaveTest, ALevelIsReportedAsItIsLostRestartedAndWon) {
  GetStuck();
  Tap("btnRestart");
  AwaitPanel("UIGame");
  EXPECT_EQ(State().score, 0);
  player.Win();
  AwaitPanel("UINormalWin");
  EXPECT_THAT(LevelEvents("normal_"),
              ElementsAre("normal_level_start", "normal_level_dead", "normal_level_end failed",
                          "normal_level_restart normal_lose", "normal_level_start", "normal_level_end won"));
}

TEST_F(LeaveTest, EachModeRestartsItsOwnLevelFromItsOwnPlaces) {
  // Expects the full board back as soon as the command returns, then gives the new game two
  // seconds before the next pair. All four modes share one run and one log, so the mode's prefix
  // picks out its own events: three starts with a failed end and a restart between each two. The
  // tour logs its levels as special_level but its places as treasure_tour.
  const auto restartTwice = [&](const std::string& mode, const std::string& place) {
    const int tiles = Model().GetTilesLeft();
    for (const RestartFrom from : {RestartFrom::Menu, RestartFrom::Lose}) {
      player.PlayPairs(1);
      SendCommand<CmdRestart>(from);
      EXPECT_EQ(Model().GetTilesLeft(), tiles);
      Seconds(2);
    }
    const std::string start = mode + "_start", end = mode + "_end failed", restart = mode + "_restart " + place;
    EXPECT_THAT(LevelEvents(mode), ElementsAre(start, end, restart + "_menu", start, end, restart + "_lose", start));
  };
  Begin<CmdStartNormalLevel>({4});
  restartTwice("normal_level", "normal");
  Begin<CmdStartHardLevel>({2});
  restartTwice("hard_level", "hard");
  Begin<CmdStartDailyChallenge>({DateTime::Today()});
  restartTwice("daily_level", "daily");
  Begin<CmdStartTreasureTour>({1});
  restartTwice("special_level", "treasure_tour");
}

TEST_F(LeaveTest, AnEventsLevelIsLeftForTheEventsOwnScreen) {
  Start();
  Begin<CmdStartDailyChallenge>({DateTime::Today()});
  Tap("btnBack");
  AwaitPanel("UIDailyChallenge");
  EXPECT_TRUE(GetService<IGameSaveService>().HasDailyChallengeSave());

  Begin<CmdStartTreasureTour>({1});
  Tap("btnBack");
  AwaitPanel("UITreasureTourMap");
  EXPECT_TRUE(GetService<IGameSaveService>().HasTreasureTourSave());
}

TEST_F(LeaveTest, AGameLeftInMidLevelGoesOnAfterTheNextLaunch) {
  Store().SetInt("GuideFirstRun", 1);
  Begin<CmdStartNormalLevel>({3});
  player.PlayPairs(3);
  // A copy, because going back to the menu empties the board of the live state, and the game after
  // the next launch is compared with this one.
  const GameState left = State();
  Tap("btnBack");
  AwaitPanel("UIMain");
  EXPECT_FALSE(State().board);
  Kill();

  LaunchToMenu();
  Tap("btnPlay");
  AwaitPanel("UIGame");
  EXPECT_EQ(State().board, left.board);
  EXPECT_EQ(State().score, left.score);
}

}  // namespace
}  // namespace radever
