/*
 * Runs the sequence of pop-ups that greets a player on the main menu and checks their order, their
 * end and what cancels them. ComeBackNextWeek prepares a player with a finished challenge and a
 * past tour week, then ShowMenu opens the menu and starts counting EntryMainEndEvent in ends.
 * ClosePopUps plays the player's part, closing one panel after another until that count rises or a
 * chosen panel is open.
 */
#include "FlowTest.h"
#include "events/activities/IActivityService.h"
#include "events/collect/CollectChallengeActivity.h"
#include "events/collect/CollectPopUps.h"
#include "events/collect/ICollectChallengeService.h"
#include "events/tour/ITreasureTourService.h"
#include "player/quests/UIDailyQuests.h"
#include "screens/flow/CmdHandleEntryMain.h"
#include "screens/flow/FlowEvents.h"
#include "screens/menu/UIMain.h"

namespace radever {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class EntryMainTest : public FlowTest, public virtual Tracked {
 protected:
  // Closing the game ends a sequence that is still running.
  ~EntryMainTest() override { Stop(); }

  /// A player for whom everything is unlocked wins Sunday's challenge and plays the tour, and returns on Tuesday.
  void ComeBackNextWeek() {
    // A Sunday and the Tuesday after it lie in different tour weeks, so ThisWeek gives another
    // number after the second start. The week begun at level 1 is then a past one, with 17 levels
    // done at level 18.
    options.clock = "2026-03-01T09:00:00";
    Start();
    Levels().CurrentLevel().SetValue(25);
    auto& challenge = *GetService<ICollectChallengeService>().TryGetCurrentCollectChallengeActivity();
    challenge.Join();
    challenge.playerScore = 100'000;
    // The score was set on the object itself, so it has to be saved before Stop for the next start
    // to find it.
    GetService<IActivityService>().SaveActivity(challenge);
    StartWeeks({{ThisWeek(), 1}});
    Tour().CurrentLevel().SetValue(18);
    Stop();

    options.clock = "2026-03-03T09:00:00";
    Start();
    ShowMenu();
  }

  void ShowMenu() {
    // A test may show the menu twice. Without taking the handler off first, it would be registered
    // twice and count each end double.
    UnRegisterEvent<EntryMainEndEvent>(this, &EntryMainTest::OnEnd);
    RegisterEvent<EntryMainEndEvent>(this, &EntryMainTest::OnEnd);
    ends = 0;
    UI().ClearAll();
    UI().ShowUI<UIMain>();
  }

  /// Closes the pop-ups as they come, until the sequence ends or the one named is open, and answers which they were.
  std::vector<std::string> ClosePopUps(std::string_view upTo = {}) {
    std::vector<std::string> seen;
    // The wait also ends when the sequence does, so a morning without pop-ups returns an empty
    // list. Rewards are closed but not listed, and a panel that comes twice in a row is listed
    // once. The panel named in upTo stays open and is not listed.
    while (RunUntil([&] { return ends > 0 || (TopPanel() != "UIMain" && !UI().IsLockInput()); }) && ends == 0) {
      const std::string panel = TopPanel();
      if (panel == upTo) break;
      if (panel != "UIRwd" && (seen.empty() || seen.back() != panel)) seen.push_back(panel);
      Tap(CanTap("btnBack") ? "btnBack" : Buttons().at(0));
      if (!RunUntil([&] { return TopPanel() != panel; })) break;
    }
    return seen;
  }

  ITreasureTourService& Tour() const { return GetService<ITreasureTourService>(); }
  static int ThisWeek() { return ITreasureTourService::GetWeek(DateTime::Now()); }

  void StartWeeks(std::initializer_list<std::pair<int, int>> startLevels) const {
    OrderedMap<int, int> weeks;
    for (const auto& [week, level] : startLevels) weeks[week] = level;
    Tour().WeeksStarted().SetValue(weeks);
  }

  int ends = 0;

 private:
  void OnEnd() { ++ends; }
};

TEST_F(EntryMainTest, AMorningsPopUpsComeInOrderAndOnlyOnce) {
  ComeBackNextWeek();
  EXPECT_THAT(ClosePopUps(), ElementsAre("UILoginReward", "UICollectChallengeEnd", "UITreasureTourEnd",
                                         "UICollectChallengeEntry", "UIDailyQuests", "UITreasureTourNewPop"));
  EXPECT_EQ(ends, 1);

  ShowMenu();
  EXPECT_THAT(ClosePopUps(), IsEmpty());
  EXPECT_EQ(ends, 1);
}

TEST_F(EntryMainTest, JoiningTheChallengeCancelsTheRest) {
  ComeBackNextWeek();
  ClosePopUps("UICollectChallengeEntry");
  Tap("btnStart");
  Seconds(5);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(UI().GetUI<UIDailyQuests>());
  // The tour's own pop-up was still to come when the run was cancelled, so its flag must stay set
  // for another time.
  EXPECT_NE(Tour().WeekCanPopFlag().Value(), 0);
}

TEST_F(EntryMainTest, ARunCanBeCancelledAfterAnEarlierOneHasEnded) {
  ComeBackNextWeek();
  ClosePopUps("UICollectChallengeEntry");
  // Starts a second run while the first still waits on the challenge's pop-up. Closing that pop-up
  // lets the first run go on to the daily quests and end, while the second still waits on the
  // tour's.
  const Task<> later = SendCommand<CmdHandleEntryMain>();
  AwaitPanel("UITreasureTourNewPop");
  UI().Close<UICollectChallengeEntry>();
  AwaitPanel("UIDailyQuests");
  Back();
  ASSERT_TRUE(RunUntil([&] { return ends == 1; }));
  ASSERT_FALSE(later.IsDone());

  SendEvent(CancelEntryMainEvent{});
  Frames(2);
  EXPECT_TRUE(later.IsDone());
  EXPECT_EQ(TopPanel(), "UITreasureTourNewPop");
}

TEST_F(EntryMainTest, OfSeveralPastWeeksTheFirstIsSummedUp) {
  ComeBackNextWeek();
  // The sequence rests on its first pop-up here, so the weeks can be replaced before the tour's
  // summary reads them.
  AwaitPanel("UILoginReward");
  StartWeeks({{ThisWeek() - 2, 1}, {ThisWeek() - 1, 150}, {ThisWeek(), 200}});
  Tour().CurrentLevel().SetValue(200);
  ClosePopUps("UITreasureTourEnd");
  // The first week ran from level 1 to 150, which is 149 levels, but a week has only 91 to show.
  // The week after it would have given 50.
  EXPECT_THAT(Texts(), Contains(HasSubstr("91")));
  EXPECT_EQ(Tour().WeeksStarted().Value().size(), 1);
}

TEST_F(EntryMainTest, ABeginnerSeesNothingButPastWeeksAreStillForgotten) {
  Start();
  StartWeeks({{ThisWeek() - 1, 1}});
  ShowMenu();
  EXPECT_THAT(ClosePopUps(), IsEmpty());
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(Tour().WeeksStarted().Value().contains(ThisWeek() - 1));
}

}  // namespace
}  // namespace radever
