/*
 * Plays the challenge through its screens, from the menu button over the board and the win screen
 * to the ranking and the prize. Taps drive the flow, and texts, panels, prop counts and activity
 * scores show the outcome. Animations are followed through the sounds they play, so a count of
 * plays tells how far a sequence has come. Tests that need a finished challenge call FinishAt
 * after Begin, and those about the climb in rank join on Monday before WinItemBoard.
 */
#include "collect/CollectTest.h"
#include "events/collect/DetailedRewards.h"
#include "events/collect/UICollectChallenge.h"
#include "player/profile/IProfileService.h"
#include "screens/flow/FlowEvents.h"
#include "support/TouchPlayer.h"

namespace radever {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class ChallengeScreensTest : public CollectTest {
 protected:
  /// Joins on Monday, and lets the challenge run out with the player at that rank.
  void FinishAt(int rank) {
    // Ten o'clock on Tuesday is 25 hours after joining, so UpdateNpcs brings the rivals to their
    // final scores. Only then can the loop look for a rank: it starts from 200 points, more than
    // the leading rival reaches, and takes points away until the rank is low enough. RefreshAll
    // comes last, so that it meets the ended challenge with this score.
    Monday().Join();
    Device().Clock().SetLocalTime("2026-03-03T10:00:00");
    Monday().UpdateNpcs();
    Monday().playerScore = 200;
    while (Monday().ToNewRank(Monday().playerScore) < rank) --Monday().playerScore;
    Activities().RefreshAll();
  }

  void WinItemBoard() {
    OpenItemBoard();
    // Rows 0 and 1 hold the four items and row 2 a plain pair, so the win comes with 4 items
    // collected.
    for (const int row : {0, 1, 2}) PairRow(row);
    ASSERT_TRUE(RunUntil([this] { return CanTap("btnClose") && !State().locked; }));
  }

  int TimesPlayed(const std::string& sound) { return Device().Speaker().TimesPlayed("sounds/" + sound + ".ogg"); }
};

TEST_F(ChallengeScreensTest, AChallengeOverMidnightIsJoinedScoredRankedAndPaid) {
  options.clock = "2026-03-02T23:58:00";
  Begin();
  OpenMenu();
  Tap("BtnActivityCollectChallenge");
  AwaitPanel("UICollectChallengeEntry");
  Tap("btnStart");
  AwaitPanel("UIGame");
  EXPECT_EQ(ItemsOnBoard(), 4);

  // The game was started on Monday and is won on Tuesday, four minutes into the 24 hours. Its
  // items still count for Monday, and the time left begins with 23:5.
  SetClock("2026-03-03T00:02:00");
  TouchPlayer{*this}.Win();
  Tap("btnClose");
  AwaitPanel("UINormalWin");
  EXPECT_EQ(Monday().playerScore, 4);

  OpenMenu();
  EXPECT_THAT(Texts(), Contains("#" + std::to_string(Monday().ToNewRank(4))));
  Tap("BtnActivityCollectChallenge");
  AwaitPanel("UICollectChallenge");
  EXPECT_THAT(Texts(), Contains("Lotus Race"));
  EXPECT_THAT(Texts(), Contains(testing::StartsWith("23:5")));

  Monday().playerScore = 500;
  // The clock is moved without a refresh, so the open screen has to notice the end by itself. 500
  // points put the player first, which pays 3 hints and 3 shuffles.
  Device().Clock().SetLocalTime("2026-03-04T00:30:00");
  Seconds(1.1);
  EXPECT_THAT(Texts(), Contains("Finished"));
  const auto [hints, shuffles] = Props();
  Back();
  Tap("btnCollect");
  AwaitPanel("UIRwd");
  EXPECT_EQ(Props(), std::pair(hints + 3, shuffles + 3));
}

TEST_F(ChallengeScreensTest, ThePrizeIsPaidOnceWhateverThePlayerDoes) {
  Begin();
  FinishAt(3);
  const auto [hints, shuffles] = Props();

  // Neither the back key, nor a cleared screen, nor closing the game gives it up.
  Activities().TryCollectRwds().Forget();
  AwaitPanel("UICollectChallengeEnd");
  EXPECT_THAT(Texts(), Contains(HasSubstr("3rd")));
  Back();
  Seconds(1);
  EXPECT_EQ(TopPanel(), "UICollectChallengeEnd");
  UI().ClearAll();
  Frames(3);
  Restart();
  EXPECT_EQ(Props(), std::pair(hints, shuffles));

  Activities().TryCollectRwds().Forget();
  AwaitPanel("UICollectChallengeEnd");
  // The second tap must not pay again. Kill follows before the reward screen is awaited, so the
  // prize cannot depend on that screen being shown or closed.
  Tap("btnCollect");
  Tap("btnCollect");
  Kill();
  Start();
  EXPECT_TRUE(Activities().TryCollectRwds().IsDone());
  EXPECT_EQ(Props(), std::pair(hints + 2, shuffles + 1));
}

TEST_F(ChallengeScreensTest, OnlyTheTopTenArePaidAndTheFlowEndsEitherWay) {
  Begin();
  const auto [hints, shuffles] = Props();
  FinishAt(11);
  // Rank 11 has nothing to show, so the flow is done at once, without a panel, and the
  // participation is closed.
  EXPECT_TRUE(Activities().TryCollectRwds().IsDone());
  EXPECT_FALSE(Monday().participated);

  Store().SetString("activity_CollectChallengeActivityMonday", "");
  // Monday has to be open again before FinishAt can join it a second time.
  SetClock("2026-03-02T09:00:00");
  FinishAt(10);
  const Task<> flow = Activities().TryCollectRwds();
  AwaitPanel("UICollectChallengeEnd");
  Tap("btnCollect");
  AwaitPanel("UIRwd");
  Tap("btnBack");
  EXPECT_TRUE(RunUntil([&] { return flow.IsDone(); }));
  EXPECT_EQ(Props(), std::pair(hints + 1, shuffles + 1));
}

TEST_F(ChallengeScreensTest, TheCounterFollowsPairsUndosAndNewGames) {
  Begin();
  Monday().Join();
  OpenItemBoard();
  PairRow(0);
  Seconds(0.5);
  PairRow(1);
  Seconds(1.6);
  EXPECT_EQ(TimesPlayed("cc_target"), 1) << "the second pair cuts the first comet short";
  EXPECT_THAT(Texts(), Contains("4"));

  Tap("PropBtnUndo");
  // Undo takes back the second pair with its 2 items, from 4 to 2.
  EXPECT_EQ(Challenge().InGameCollectChallengeItemCount(), 2);
  SendCommand<CmdStartNormalLevel>({Level});
  EXPECT_EQ(Challenge().InGameCollectChallengeItemCount(), 0);

  // A resumed game of another mode holds no items, whatever the game before it left.
  Challenge().SetInGameCollectChallengeItemCount(4);
  auto daily = std::make_shared<DailyChallengeGameSave>();
  daily->board = Draw({"AA"});
  daily->dailyDate = DateTime::Today();
  UI().ClearAll();
  UI().ShowUI<UIGame>([this, daily](UIGame&) { SendCommand<CmdStartSave>(daily); });
  AwaitPanel("UIGame");
  EXPECT_EQ(Challenge().InGameCollectChallengeItemCount(), 0);
  // This pair clears the daily board and wins it, which must leave Monday's score alone.
  Tap(At(0, 0));
  Seconds(2);
  EXPECT_EQ(Monday().playerScore, 0);
}

TEST_F(ChallengeScreensTest, TheWinScreenWaitsForTheLastItemsToReachTheCounter) {
  Begin();
  Monday().Join();
  BoardGrid board = Draw({"..AA", "BB.."});
  // Row 0 is the last string given to Draw, so the items are the B pair. It is matched last, which
  // makes the win coincide with items still on their way to the counter.
  for (const Vec2i cell : {Vec2i{0, 0}, {1, 0}}) board[cell].typeId = TileConst::CollectChallengeId;
  Open(board, Level);
  PairRow(1);
  PairRow(0);
  ASSERT_TRUE(RunUntil([this] { return TopPanel() == "UINormalWin"; }));
  EXPECT_EQ(TimesPlayed("cc_target"), 1);
}

TEST_F(ChallengeScreensTest, ASavedGameLosesItsItemsOnceThePlayerTakesNoPart) {
  Begin();
  // Monday is not joined here, so the four item tiles of the saved board must be gone once it is
  // resumed.
  OpenItemBoard();
  EXPECT_EQ(ItemsOnBoard(), 0);
}

TEST_F(ChallengeScreensTest, TheRankingPreviewsPrizesFindsThePlayerAndFollowsTheProfile) {
  Begin();
  Monday().Join();
  SetClock("2026-03-02T12:00:00");
  UI().ShowUI<UICollectChallenge>([this](UICollectChallenge& screen) { screen.SetActivity(Monday()); });
  AwaitPanel("UICollectChallenge");
  const auto& screen = *UI().GetUI<UICollectChallenge>();

  Tap("DetailedRewardsTrigger");
  Seconds(0.3);
  EXPECT_EQ(screen.detailedRewards->content->Scale(), Vec2(1, 1));
  // The first prize has two amounts of 3, hints and shuffles.
  EXPECT_THAT(Texts(), Contains(testing::EndsWith("3")).Times(testing::Ge(2)));

  Tap("playerBottom");
  EXPECT_FALSE(screen.detailedRewards->IsRunning());
  Seconds(0.7);
  GetService<IProfileService>().Name().SetValue("Mei");
  EXPECT_THAT(Texts(), Contains("Mei").Times(2));
  EXPECT_THAT(Buttons(), Not(Contains("DetailedRewardsTrigger")));
}

TEST_F(ChallengeScreensTest, TheButtonSaysSoWhileNoChallengeIsOpen) {
  Begin();
  OpenMenu();
  // Midnight passes without the RefreshAll of SetClock: Monday is over, unjoined, and the test has
  // not refreshed Tuesday.
  Device().Clock().SetLocalTime("2026-03-03T00:00:05");
  SendEvent(EntryMainEndEvent{});
  Tap("BtnActivityCollectChallenge");
  Seconds(0.5);
  EXPECT_EQ(TopPanel(), "UIMain");
  EXPECT_THAT(Texts(), Contains(HasSubstr("not begun")));
}

TEST_F(ChallengeScreensTest, TheRowTicksPastEveryRivalThatItOvertakes) {
  Begin();
  Monday().Join();
  SetClock("2026-03-02T12:00:00");
  Monday().UpdateNpcs();
  const int passed = Monday().GetPlayerIndex(0) - Monday().GetPlayerIndex(4);
  // Without a fair number of rivals to pass, the count of ticks below would prove little.
  ASSERT_GT(passed, 10);
  WinItemBoard();
  ASSERT_TRUE(RunUntil([this] { return TimesPlayed("bling") == 1; }));
  EXPECT_EQ(TimesPlayed("rank_scroll"), passed);
  EXPECT_EQ(TimesPlayed("rank_tile_bling"), 4);
}

TEST_F(ChallengeScreensTest, ClosingTheRankUpAtAnyStageLeavesInputFree) {
  Begin();
  Monday().Join();
  SetClock("2026-03-02T12:00:00");
  const std::pair<std::string, double> stages[]{{"rank_show", 0},   {"rank_tile_show", 0.2}, {"rank_scale_up", 0},
                                                {"rank_scroll", 0}, {"rank_scale_down", 0},  {"bling", 0.5},
                                                {"bling", 1.5}};
  for (const auto& [sound, delay] : stages) {
    SCOPED_TRACE(sound);
    Monday().playerScore = 0;
    // Sounds add up over the rounds, so the count is taken before the win, during which the sound
    // may already play. The score goes back to 0 so that each round has a climb to show.
    const int heard = TimesPlayed(sound);
    WinItemBoard();
    ASSERT_TRUE(RunUntil([&] { return TimesPlayed(sound) > heard; }));
    Seconds(delay);
    Tap("btnClose");
    Frames(3);
    EXPECT_FALSE(CanTap("btnClose"));
    AwaitPanel("UINormalWin");
    // Reaching the next game through btnNext proves that no input lock was left behind.
    Tap("btnNext");
    AwaitPanel("UIGame");
  }
}

TEST_F(ChallengeScreensTest, AtMostFourIconsFly) {
  Begin();
  Monday().Join();
  OpenItemBoard();
  // The 6 set here and the 4 from rows 0 and 1 make the "+10", while the icons shown stay at 4.
  Challenge().SetInGameCollectChallengeItemCount(6);
  for (const int row : {0, 1, 2}) PairRow(row);
  ASSERT_TRUE(RunUntil([this] { return std::ranges::count(Texts(), "+10") > 0; }));
  ASSERT_TRUE(RunUntil([this] { return TimesPlayed("bling") == 1; }));
  EXPECT_EQ(TimesPlayed("rank_tile_show"), 4);
}

}  // namespace
}  // namespace radever
