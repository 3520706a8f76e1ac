/*
 * Plays through the daily quest screens as a user would: opening the panel, following the go
 * button, switching phases and receiving the chest. Most tests store a chosen set of quests before
 * launch, so that a phase is finished or one win short. They then check the panel on top, its
 * texts and the props owned, since a phase must pay exactly once.
 */
#include "quests/DailyQuestTest.h"
#include "support/TouchPlayer.h"

namespace radever {
namespace {

using enum QuestType;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class QuestScreensTest : public DailyQuestTest {
 protected:
  void OpenQuests() {
    Tap("BtnQuests");
    AwaitPanel("UIDailyQuests");
  }

  void GoAndWin() {
    OpenQuests();
    Tap("btnGoto");
    AwaitPanel("UIGame");
    TouchPlayer{*this}.Win();
  }
};

TEST_F(QuestScreensTest, ThreePhasesArePaidOnceEachAcrossRestarts) {
  // Totals after each phase, so a phase paid twice or not at all breaks this round and the next.
  constexpr Props owned[]{{1, 1}, {3, 3}, {5, 5}};
  StoreTodaysQuests({Stored(TreasureLevels), Stored(UseProp, 1), Stored(NormalLevels)});
  LaunchToQuietMenu();
  for (int phase = 0; phase < 3; ++phase) {
    SCOPED_TRACE(phase);
    // Score wins advance TreasureLevels and Normal wins NormalLevels; UseProp starts with progress
    // of its own. No board is played here.
    Win(GameMode::Score, 3);
    Win(GameMode::Normal, 5);
    Tap("BtnQuests");
    // The game dies while the chest is still opening.
    ASSERT_TRUE(RunUntil([&] { return Service().Phase().Value() > phase; }));
    Kill();

    LaunchToQuietMenu();
    OpenQuests();
    EXPECT_EQ(Service().Phase().Value(), phase + 1);
    // Checked after the panel has been opened again, which must neither lose the reward nor pay it
    // a second time.
    EXPECT_EQ(OwnedProps(), owned[phase]);
    Back();
    AwaitPanel("UIMain");
  }
  EXPECT_TRUE(Service().AllPhaseDone());
}

TEST_F(QuestScreensTest, TabsAndChestsShowTheOtherPhases) {
  StoreTodaysQuests({Stored(NormalLevels, 5), Stored(UseProp, 1), Stored(TargetRadever, 5)}, 1);
  LaunchToQuietMenu();
  OpenQuests();
  EXPECT_THAT(Texts(), Contains("Win 6 Normal levels"));
  EXPECT_EQ(std::ranges::count(Buttons(), "btnGoto"), 2);

  Tap("btnPhase0");
  // Tab 2 is the third phase, still locked behind the second. The tap brings up the hint and
  // leaves tab 0 showing, hence the target of 5.
  Tap("btnPhase2");
  Tap("btnChest0");
  Seconds(0.4);
  EXPECT_THAT(Texts(), IsSupersetOf({"Win 5 Normal levels", "Finish phase 2 first"}));
  EXPECT_FALSE(CanTap("btnGoto"));
  EXPECT_EQ(TopPanel(), "UIDailyQuests");

  // A chest not yet reached only shows what it holds, so the props stay at zero.
  Tap("btnChest2");
  AwaitPanel("UIRwd");
  EXPECT_THAT(Texts(), Contains(testing::HasSubstr("phase 3")));
  Tap("btnBack");
  AwaitPanel("UIDailyQuests");
  EXPECT_EQ(OwnedProps(), Props(0, 0));
}

TEST_F(QuestScreensTest, TheWinThatFinishesAPhaseIsAnnouncedAndPaidOverTheResult) {
  // One win short: NormalLevels needs 5 in the first phase, and the other two quests are done.
  StoreTodaysQuests({Stored(NormalLevels, 4), Stored(UseProp, 1), Stored(DailyChallenge, 1)});
  LaunchToQuietMenu();
  GoAndWin();

  AwaitPanel("UIRwd");
  EXPECT_THAT(State().overlays, Contains("UIDailyQuestsWinPop"));
  EXPECT_EQ(OwnedProps(), Props(1, 1));
  Tap("btnBack");
  AwaitPanel("UIDailyQuests");
  EXPECT_THAT(Texts(), Contains("Win 6 Normal levels"));
  Back();
  AwaitPanel("UINormalWin");

  Tap("DailyQuestAnimItem");
  AwaitPanel("UIDailyQuests");
  Tap("btnGoto");
  AwaitPanel("UIGame");
  // The phase was announced and paid above; coming back through the result screen must not repeat
  // either.
  EXPECT_THAT(State().overlays, Not(Contains("UIDailyQuestsWinPop")));
  EXPECT_EQ(OwnedProps(), Props(1, 1));
}

TEST_F(QuestScreensTest, GoLeadsToTheScreenOfTheQuest) {
  const std::pair<QuestType, const char*> cases[]{{TreasureLevels, "UITreasureTourMap"},
                                                  {DailyChallenge, "UIDailyChallenge"}};
  for (const auto& [type, screen] : cases) {
    // The other two quests are finished, which leaves one go button, that of the type under test.
    StoreTodaysQuests({Stored(type), Stored(UseProp, 1), Stored(NormalLevels, 5)});
    LaunchToQuietMenu();
    OpenQuests();
    Tap("btnGoto");
    AwaitPanel(screen);
    // An exact match: the quest panel and the menu must both be gone.
    EXPECT_THAT(State().panels, testing::ElementsAre(screen));
    Stop();
  }
}

TEST_F(QuestScreensTest, TooFewQuestsPayNothingAndLeaveAPanelThatCloses) {
  // A single quest, already done, must not pass for a finished phase.
  StoreTodaysQuests({Stored(UseProp, 1)});
  LaunchToQuietMenu();
  OpenQuests();
  Tap("btnPhase0");
  Tap("btnBack");
  AwaitPanel("UIMain");
  EXPECT_EQ(OwnedProps(), Props(0, 0));
}

}  // namespace
}  // namespace radever
