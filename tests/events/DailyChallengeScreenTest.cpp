/*
 * Plays through the Daily screen of the running game: the calendar, turning months, going on with
 * a day, and the crown and rewards after a win. Each test picks today's date and a history of wins
 * before Open, because the screen chooses its day from them. Panels arrive over several frames, so
 * a step that opens one is followed by AwaitPanel before the next tap.
 */
#include "engine/toolkit/Inspection.h"
#include "events/DailyTest.h"
#include "events/daily/DailyChestBar.h"
#include "events/daily/UIDailyChallenge.h"
#include "player/data/IPropDataService.h"
#include "screens/flow/WinCommands.h"
#include "support/TouchPlayer.h"
#include "ui/panels/IUIService.h"

namespace radever {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class DailyChallengeScreenTest : public DailyTest {
 protected:
  void Open() {
    GetService<IUIService>().ShowUI<UIDailyChallenge>();
    AwaitPanel("UIDailyChallenge");
  }

  /// Towards the right for a positive distance, which turns to the month before.
  void Flick(float distance) {
    // The pause lets the page finish turning before the date is read or the next flick begins.
    Drag({540, 700}, {540 + distance, 700}, 3);
    Seconds(0.4);
  }

  // Wins by command instead of clearing the board. Forget lets go of the task, so the caller has
  // to await the panel that follows the win.
  void PlayAndWin() {
    Tap("BtnDailyPlay");
    AwaitPanel("UIGame");
    SendCommand<CmdWin>().Forget();
  }

  DateTime Selected() { return Daily().CurrentDate().Value(); }
  DailyChestBar& Bar() { return *GetService<IUIService>().GetUI<UIDailyChallenge>()->chestBar; }
  float BarFill() { return Bar().bar->Size().x; }
  int Hints() { return GetService<IPropDataService>().Hint().Value(); }
};

TEST_F(DailyChallengeScreenTest, OnlyDaysThatHaveComeCanBeSelected) {
  StartOn({2026, 3, 20});
  Win({2026, 3, 19}, 20);
  Open();
  // The 19th and 20th are won and the 21st has not come, so the closest open day is the 18th.
  EXPECT_EQ(Selected(), DateTime(2026, 3, 18));
  EXPECT_THAT(Texts(), IsSupersetOf({"03/2026", "2/31", "Play"}));

  Tap("btnDay21");
  // The tap on a day still to come leaves the selection alone.
  EXPECT_EQ(Selected(), DateTime(2026, 3, 18));
  Tap("btnDay20");
  EXPECT_EQ(Selected(), DateTime(2026, 3, 20));
  EXPECT_THAT(Texts(), Contains("Play Again"));

  Back();
  EXPECT_TRUE(RunUntil([&] { return std::ranges::count(State().panels, "UIMain") == 1; }));
}

TEST_F(DailyChallengeScreenTest, FlicksAndArrowsTurnOneMonthAndStopAtBothEnds) {
  StartOn({2026, 3, 20});
  Open();
  EXPECT_FALSE(CanTap("btnNext"));
  Flick(-300);
  // March is the month of today, so a flick onwards has nowhere to go.
  EXPECT_EQ(Selected(), DateTime(2026, 3, 20));
  Flick(90);
  EXPECT_EQ(Selected(), DateTime(2026, 2, 28));
  Flick(500);
  // A long flick turns one month, just like a short one, and lands on the month's last day.
  EXPECT_EQ(Selected(), DateTime(2026, 1, 31));

  // Nine taps lead from January 2026 back to April 2025. With March 2026 that makes twelve months,
  // so the arrow and the flick must both stop there.
  for (int month = 12; month >= 4; --month) {
    Tap("btnPrev");
    Seconds(0.3);
    EXPECT_EQ(Selected(), DateTime(2025, month, DateTime::DaysInMonth(2025, month)));
  }
  EXPECT_FALSE(CanTap("btnPrev"));
  Flick(300);
  EXPECT_THAT(Texts(), Contains("04/2025"));
  Tap("btnNext");
  Seconds(0.3);
  EXPECT_THAT(Texts(), Contains("05/2025"));
}

TEST_F(DailyChallengeScreenTest, ADayLeftUnfinishedIsPreferredAndGoesOn) {
  StartOn({2026, 3, 20});
  Open();
  Tap("btnDay5");
  Tap("BtnDailyPlay");
  AwaitPanel("UIGame");
  TouchPlayer{*this}.PlayPairs(2);
  // Copied before the restart, so that the board loaded later can be compared with the one left
  // behind.
  const auto board = State().board;

  Restart();
  Open();
  // The 20th is open as well and is today, but the day already begun goes first.
  EXPECT_EQ(Selected(), DateTime(2026, 3, 5));
  EXPECT_THAT(Texts(), Contains("Continue"));
  Tap("BtnDailyPlay");
  AwaitPanel("UIGame");
  EXPECT_EQ(State().board, board);
}

TEST_F(DailyChallengeScreenTest, TheTenthWinPaysOnceAndItsCrownFliesFromTheDayToTheBar) {
  StartOn({2026, 3, 20});
  Win({2026, 3, 1}, 9);
  Open();
  const int hints = Hints();
  // With nine wins the chest opens as a preview: it tells the condition and must not pay out, as
  // the hints show.
  Tap("btnBronze");
  AwaitPanel("UIRwd");
  EXPECT_THAT(Texts(), IsSupersetOf({"Win 10 days of this month to get it.", "OK"}));
  EXPECT_THAT(Texts(), Not(Contains("Congratulations!")));
  Tap("btnBack");
  AwaitPanel("UIDailyChallenge");
  EXPECT_EQ(Hints(), hints);
  Seconds(0.5);
  // The bar's width and the day's place are taken before the game is played, since the win changes
  // both the bar and the selected day.
  const float nineDays = BarFill();
  const Vec2 playedDay = AreaOf("btnDay20").Center();

  PlayAndWin();
  AwaitPanel("UIRwd");
  EXPECT_THAT(Texts(), IsSupersetOf({"Congratulations!", "Collect"}));
  Tap("btnBack");
  AwaitPanel("UIDailyWin");
  Tap("btnBack");
  // Stops at the first moment of the flight, while the crown still stands on the played day. The
  // bar must keep its old width until the crown has landed, and input is locked meanwhile.
  ASSERT_TRUE(RunUntil([&] { return TopPanel() == "UIDailyChallenge" && Bar().flyCrown->IsActive(); }));
  EXPECT_LT(glm::distance(ScreenRectOf(*Bar().flyCrown).Center(), playedDay), 2);
  EXPECT_NEAR(BarFill(), nineDays, 0.1);
  EXPECT_TRUE(State().locked);
  AwaitPanel("UIDailyChallenge");
  EXPECT_LT(glm::distance(Bar().flyCrown->Position(), Bar().crown->Position()), 0.01);
  Seconds(0.6);
  // The width grows in step with the wins, from nine to ten.
  EXPECT_NEAR(BarFill(), nineDays * 10 / 9, 0.1);
  EXPECT_EQ(Selected(), DateTime(2026, 3, 19));
  EXPECT_FALSE(CanTap("btnBronze"));

  Tap("btnDay20");
  PlayAndWin();
  AwaitPanel("UIDailyWin");
  Tap("btnBack");
  AwaitPanel("UIDailyChallenge");
  // The 20th was won again, but UIDailyWin follows with no UIRwd in between. The 2 hints and the
  // sound therefore come from the first win alone.
  EXPECT_EQ(Hints(), hints + 2);
  EXPECT_EQ(Device().Speaker().TimesPlayed("sounds/star_get.ogg"), 1);
}

TEST_F(DailyChallengeScreenTest, ALeapFebruaryGivesItsMedalOnTheTwentyNinthDay) {
  StartOn({2028, 2, 29});
  Win({2028, 2, 1}, 28);
  Open();
  EXPECT_THAT(Texts(), Contains("28/29"));
  // The 1st is a Tuesday, so the 29th stands four weeks below it and two days after the Sunday the 27th.
  EXPECT_NEAR(AreaOf("btnDay29").Center().x, AreaOf("btnDay1").Center().x, 0.5);
  // Sundays stand in the first column, at the left edge of the screen.
  EXPECT_LT(AreaOf("btnDay27").Center().x, 200);
  EXPECT_FALSE(CanTap("btnDay30"));

  PlayAndWin();
  AwaitPanel("UIRwd");
  Tap("btnBack");
  AwaitPanel("UIDailyWin");
  Tap("btnBack");
  Tap("btnMedals");
  AwaitPanel("UIMedals");
  EXPECT_THAT(Texts(), IsSupersetOf({"2028", "February"}));
}

}  // namespace
}  // namespace radever
