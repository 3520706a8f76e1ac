/*
 * Follows a win from the cleared board to its consequences: the win screen, chests and gifts, the
 * next level, the review offer and the tracked events. Some tests play by touch; others send
 * CmdWin at once and let it run on while they wait for its panels. Several restart or kill the
 * game in between, since a reward must neither be lost nor paid again.
 */
#include "FlowTest.h"

#include <algorithm>
#include "board/saves/IGameSaveService.h"
#include "engine/toolkit/Text.h"
#include "events/daily/IDailyChallengeService.h"
#include "events/tour/ITreasureTourGamePlayService.h"
#include "events/tour/ITreasureTourService.h"
#include "player/themes/ColorWithBg.h"
#include "player/themes/IThemeDataService.h"
#include "screens/flow/WinCommands.h"
#include "screens/results/UIDailyWin.h"
#include "ui/kit/Look.h"
#include "ui/panels/IUIService.h"

namespace radever {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsSupersetOf;
using testing::Pointwise;

class WinTest : public FlowTest {
 protected:
  IDailyChallengeService& Daily() const { return GetService<IDailyChallengeService>(); }

  /// Wins a day of March 2026 after that month's first days.
  void WinDaily(int day, int daysDone) {
    Begin<CmdStartDailyChallenge>({DateTime{2026, 3, day}});
    // The days are completed after the level has begun and before it is won. They may include the
    // day being played, and then the win adds nothing: day 1 with four days done stays at four.
    for (int done = 1; done <= daysDone; ++done) Daily().CompleteDate({2026, 3, done});
    SendCommand<CmdWin>().Forget();
  }
};

TEST_F(WinTest, FiveLevelsByTouchLeadToTheFirstChest) {
  // Marks the review at three levels as already offered, so that it does not come between the
  // wins.
  Store().SetString("ReviewedLevels", "3");
  Begin<CmdStartNormalLevel>({1});
  const int propsBefore = Props();
  for (int level = 1; level < 5; ++level) {
    player.Win();
    AwaitPanel("UINormalWin");
    EXPECT_THAT(Texts(),
                IsSupersetOf({fmt::format("{}/5", level), fmt::format("Levels to the next chest: {}", 5 - level),
                              std::to_string(State().score)}));
    // Going back must not leave the win screen, as its next button is tapped right after.
    Back();
    Tap("btnNext");
  }
  EXPECT_EQ(Props(), propsBefore);

  player.Win();
  AwaitPanel("UIRwd");
  EXPECT_TRUE(CanTap("btnDouble"));
  Tap("btnBack");
  Tap("btnNext");
  AwaitPanel("UIGame");
  EXPECT_EQ(Props(), propsBefore + 1);
  EXPECT_EQ(Levels().CurrentLevel().Value(), 6);
  EXPECT_FALSE(Model().Empty());

  // Five wins give eight events. Each win sends this one, and the first, second and third are each
  // followed by one of their own.
  constexpr const char* everyWin = "m2fk7q";
  EXPECT_THAT(Device().Attribution().trackedEvents,
              ElementsAre(everyWin, "t9pe3d", everyWin, "h4nx8c", everyWin, "q7bm2f", everyWin, everyWin));
}

TEST_F(WinTest, AChestIsSavedInTheFrameThatCountsItsWin) {
  Open(Draw({"AA"}), 5);
  GetService<IGameSaveService>().SaveGame();
  const int propsBefore = Props();
  player.Win();
  // Stops at the first frame in which the level reads 6 and kills the game there. A chest saved
  // any later would be missing after the start.
  ASSERT_TRUE(RunUntil([&] { return Levels().CurrentLevel().Value() == 6; }));
  Kill();

  Start();
  EXPECT_EQ(Levels().CurrentLevel().Value(), 6);
  EXPECT_EQ(Props(), propsBefore + 1);
}

TEST_F(WinTest, AHardWinLeadsToTheNextHardLevel) {
  Begin<CmdStartHardLevel>({2});
  SendCommand<CmdWin>().Forget();
  Tap("btnNext");
  Seconds(1);
  EXPECT_EQ(Levels().CurrentHardLevel().Value(), 3);
  EXPECT_EQ(Levels().CurrentLevel().Value(), 1);
  EXPECT_THAT(LevelEvents("hard_"), ElementsAre("hard_level_start", "hard_level_end won", "hard_level_start"));
}

TEST_F(WinTest, AReviewIsOfferedOnceAtThreeAndAtThirteenLevels) {
  // Only the 13 is a usable entry. The 3y does not count as 3, so the offer at three levels is
  // still open until it is made once, and that must outlast a restart.
  Store().SetString("ReviewedLevels", "x,,13,3y");
  const auto offeredAt = [&](int finished) {
    Levels().CurrentLevel().SetValue(finished + 1);
    return SendCommand<CmdCanShowReview>();
  };
  Start();
  EXPECT_FALSE(offeredAt(2));
  EXPECT_FALSE(offeredAt(13));
  EXPECT_TRUE(offeredAt(3));
  EXPECT_FALSE(offeredAt(3));
  Restart();
  EXPECT_FALSE(offeredAt(3));
}

TEST_F(WinTest, ATourBoardClearedShortOfItsGoalDealsAnother) {
  Begin<CmdStartTreasureTour>({1});
  const auto& level = GetService<ITreasureTourService>().CurrentLevel();
  const int before = level.Value();
  // The goals of the level are untouched, so this win clears a board without finishing the level.
  SendCommand<CmdWin>().Forget();
  Seconds(3);
  EXPECT_EQ(TopPanel(), "UIGame");
  EXPECT_EQ(State().status, static_cast<int>(GameStatus::Playing));
  EXPECT_EQ(level.Value(), before);
}

TEST_F(WinTest, EachSeriesStaysAtTheHighestLevelKept) {
  constexpr int highest = INormalLevelService::HighestStoredLevel;
  const auto win = [&] {
    SendCommand<CmdWin>().Forget();
    EXPECT_TRUE(RunUntil([&] { return TopPanel() != "UIGame"; }));
  };
  Begin<CmdStartNormalLevel>({highest});
  win();
  Begin<CmdStartHardLevel>({highest});
  win();
  GetService<ITreasureTourService>().CurrentLevel().SetValue(highest);
  Begin<CmdStartTreasureTour>({highest});
  auto& goals = GetService<ITreasureTourGamePlayService>();
  // Fills both kinds of goal, tiles and score, whichever the level has. With one unmet the win
  // would deal another board, and win would wait in vain for UIGame to close. It has to follow the
  // start of the level, whose goals it changes.
  for (auto& [face, progress] : goals.CollectGoalMap()) progress.first = progress.second;
  goals.ScoreGoal().SetValue({1, 1});
  win();

  const auto expectHighest = [&] {
    EXPECT_EQ(Levels().CurrentLevel().Value(), highest);
    EXPECT_EQ(Levels().CurrentHardLevel().Value(), highest);
    EXPECT_EQ(GetService<ITreasureTourService>().CurrentLevel().Value(), highest);
  };
  expectHighest();
  Restart();
  expectHighest();
}

TEST_F(WinTest, TheTenthDayPaysItsGiftOnce) {
  WinDaily(9, 8);
  AwaitPanel("UIDailyWin");
  const int propsBefore = Props();

  WinDaily(10, 9);
  AwaitPanel("UIRwd");
  EXPECT_FALSE(CanTap("btnDouble"));
  EXPECT_TRUE(Daily().IsChestCollected(ChestType::Bronze));
  EXPECT_TRUE(Daily().PlayAnim());
  const int propsPaid = Props();
  EXPECT_GT(propsPaid, propsBefore);

  Restart();
  // Day 10 is won once more with no days added by the helper. The ten days have outlasted the
  // restart, so the gift counts as taken, and the three seconds leave room for a reward that must
  // not come.
  WinDaily(10, 0);
  Seconds(3);
  EXPECT_EQ(TopPanel(), "UIDailyWin");
  EXPECT_FALSE(Daily().PlayAnim());
  EXPECT_EQ(Props(), propsPaid);
  Tap("btnBack");
  AwaitPanel("UIDailyChallenge");
}

TEST_F(WinTest, TheScoreIsGoldFromAboveAndTheLineUnderTheTitleFollowsTheBackground) {
  WinDaily(9, 8);
  AwaitPanel("UIDailyWin");
  const UIDailyWin& screen = *GetService<IUIService>().GetUI<UIDailyWin>();
  // The screen stays open while the background changes, so the line has to take its new tint
  // without being built again.
  for (const int background : {0, 4, 5}) {
    GetService<IThemeDataService>().CurrentBg().SetValue(background);
    EXPECT_EQ(screen.txtDate->GetColor(), TintOfBackground(background)) << background;
  }

  const Mesh& score = screen.goScore->Require<Text>().CurrentMesh(1);
  // An empty mesh would leave no lowest or highest vertex to read below.
  ASSERT_FALSE(score.vertices.empty());
  const auto [lowest, highest] =
      std::ranges::minmax_element(score.vertices, {}, [](const Vertex& vertex) { return vertex.position.y; });
  const auto channels = [](Color color) { return std::vector{color.r, color.g, color.b, color.a}; };
  EXPECT_THAT(channels(lowest->color), Pointwise(FloatNear(1e-3f), channels(kit::palette::Gold)));
  EXPECT_THAT(channels(highest->color), Pointwise(FloatNear(1e-3f), channels(kit::palette::Cream)));
}

TEST_F(WinTest, TheDailyBarShowsTheWayToTheNextGift) {
  struct Case {
    int day, daysDone;
    std::string progress, desc;
  };
  // The gifts of March come at 10, 20 and 31 days, which makes bars of 10, 10 and 11. With 15 days
  // done the bar reads 5/10, with 20 it starts afresh at 0/11, and only the last day shows a full
  // one. Nothing is reset between the cases, so their totals have to rise: 1, 4, 10, 15, 20, 21,
  // 31.
  for (const auto& [day, daysDone, progress, desc] : {
           Case{1, 0, "1/10", "Days to the next gift: 9"},
           Case{1, 4, "4/10", "Days to the next gift: 6"},
           Case{1, 10, "0/10", "Days to the next gift: 10"},
           Case{15, 14, "5/10", "Days to the next gift: 5"},
           Case{1, 20, "0/11", "Days to the next gift: 11"},
           Case{21, 20, "1/11", "Days to the next gift: 10"},
           Case{1, 31, "11/11", "The gift is yours!"},
       }) {
    WinDaily(day, daysDone);
    const int props = Props();
    AwaitPanel("UIDailyWin");
    Seconds(1);
    EXPECT_THAT(Texts(), IsSupersetOf({progress, desc, fmt::format("2026-3-{}", day)}));
    EXPECT_EQ(TopPanel(), "UIDailyWin");
    // None of these wins is itself the one that reaches a gift: each either repeats a finished day
    // or lands between two gifts, so nothing may be paid.
    EXPECT_EQ(Props(), props);
  }
}

}  // namespace
}  // namespace radever
