/*
 * Plays the interstitial, rewarded and app-open ads from request to end. A table of circumstances
 * gives the expected result of each kind, and AdFlowTest runs every row through all three. After
 * each run the game must be back to normal: input unlocked, no overlay left and the engine not
 * paused. The tests on AdsTest below cover timing, failing callbacks, the banner, and the
 * first-launch and development rules.
 */
#include "board/levels/INormalLevelService.h"
#include "engine/Engine.h"
#include "player/localization/ILocalizationService.h"
#include "services/AdsTest.h"

namespace radever {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum AdFlowResult;

constexpr std::string_view AllFilled = R"({"standInAds": "all"})";

// One row of the table: fill says which ads the SDK has, before runs once the game has settled,
// and during runs only when a card has come up. The last three fields are the expected outcomes.
struct Circumstance {
  const char* name;
  const char* fill = "all";
  void (*before)(AdsTest&) = [](AdsTest&) {};
  void (*during)(AdsTest&) = [](AdsTest&) {};
  AdFlowResult interstitial, rewarded;
  bool appOpen;
};

// GoogleTest finds this by its name, and PrintToStringParamName builds the test names from it, so
// row names must be unique and free of spaces.
void PrintTo(const Circumstance& circumstance, std::ostream* out) { *out << circumstance.name; }

void BreakShows(AdsTest& test) {
  for (const char* show : {"showInterAd", "showReward", "showOpenAd"}) test.Java().MakeFail(show);
}

// Closing a card early costs only the reward; an interstitial still counts as Completed. A
// cool-down or removed ads hold back interstitials and app-open ads but leave rewarded ones alone.
const Circumstance Circumstances[]{
    {.name = "Filled", .interstitial = Completed, .rewarded = Completed, .appOpen = true},
    {.name = "ByDefault", .fill = "rewarded", .interstitial = AdNotLoaded, .rewarded = Completed, .appOpen = false},
    {.name = "Empty", .fill = "none", .interstitial = AdNotLoaded, .rewarded = AdNotLoaded, .appOpen = false},
    {.name = "ClosedByTheBackKey",
     .during = [](AdsTest& test) { test.Back(); },
     .interstitial = Completed,
     .rewarded = AdNotCompleted,
     .appOpen = true},
    {.name = "ClosedByItsCross",
     .during = [](AdsTest& test) { test.Tap(Vec2{970, 1810}); },
     .interstitial = Completed,
     .rewarded = AdNotCompleted,
     .appOpen = true},
    {.name = "Silent",
     .before =
         [](AdsTest& test) {
           // Neither closing callback arrives, so the flow has to end without them and, lacking
           // proof of a reward, pays nothing.
           test.Java().MakeSilent("onFinishWithReward");
           test.Java().MakeSilent("onDismiss");
         },
     .interstitial = Completed,
     .rewarded = AdNotCompleted,
     .appOpen = true},
    {.name = "Throwing", .before = BreakShows, .interstitial = AdNotLoaded, .rewarded = AdNotLoaded, .appOpen = false},
    {.name = "CoolingDown",
     .before = [](AdsTest& test) { test.Ads().SetCoolDown(30); },
     .interstitial = AdCoolingDown,
     .rewarded = Completed,
     .appOpen = false},
    {.name = "Removed",
     .before = [](AdsTest& test) { test.Ads().RemoveAd(); },
     .interstitial = AdRemoved,
     .rewarded = Completed,
     .appOpen = false},
};

class AdFlowTest : public AdsTest, public testing::WithParamInterface<Circumstance> {
 protected:
  // Settings must precede the start. The cool-down is cleared before the row's own step, or the 30
  // seconds of CoolingDown would be wiped out again.
  void SetUp() override {
    // Doubled braces stand for single ones in fmt, which gives {"standInAds": "all"}.
    SetSettings(fmt::format(R"({{"standInAds": "{}"}})", GetParam().fill));
    StartAndSettle();
    Ads().SetCoolDown(0);
    GetParam().before(*this);
  }

  /// Answers whether a card came up.
  bool PlayOut() {
    const bool shown = RunUntil([&] { return Sdk().IsCardUp(); }, 3);
    if (shown) {
      Frames(10);
      GetParam().during(*this);
    }
    // Holds for rows without a card too: a refused ad must not leave the input locked.
    EXPECT_TRUE(RunUntil([&] { return !Ads().IsAdShowing() && !UI().IsLockInput() && State().overlays.empty(); }));
    EXPECT_FALSE(Engine::Current().IsPaused());
    return shown;
  }
};

TEST_P(AdFlowTest, Interstitial) {
  const auto flow = Ads().ShowInterstitialADAsync({}, {}, {});
  EXPECT_EQ(PlayOut(), GetParam().interstitial == Completed);
  EXPECT_EQ(flow.Result(), GetParam().interstitial);
}

TEST_P(AdFlowTest, RewardedPaysOnlyWhenWatched) {
  const AdFlowResult expected = GetParam().rewarded;
  int paid = 0;
  Ads().ShowReward({&Ads(), [&](bool) { ++paid; }}, RewardAdWhere::hint_ad);
  // Checked before any frame runs: the lock must be on as soon as the request is made, except when
  // there is nothing to show.
  EXPECT_EQ(UI().IsLockInput(), expected != AdNotLoaded);
  Frames(2);
  // The comparison turns into 1 or 0, so the message must appear exactly once or not at all.
  EXPECT_EQ(std::ranges::count(Texts(), GetService<ILocalizationService>().Get("ad_not_ready")),
            expected == AdNotLoaded);

  PlayOut();
  // Counts the calls, so paying twice fails just as paying nothing does.
  EXPECT_EQ(paid, expected == Completed);
  // An impression is logged whenever the card was shown, even if it was closed too early for the
  // reward.
  EXPECT_EQ(Events("ad_impression ad_format=reward where=hint_ad").size(), expected != AdNotLoaded);
}

// Leaving and returning to the game is what asks for this ad; no flow is started by hand.
TEST_P(AdFlowTest, AppOpenOnReturn) {
  Pause();
  Resume();
  EXPECT_EQ(PlayOut(), GetParam().appOpen);
  EXPECT_EQ(log.Count("Open ad result: True"), GetParam().appOpen);
}

INSTANTIATE_TEST_SUITE_P(, AdFlowTest, testing::ValuesIn(Circumstances), testing::PrintToStringParamName());

TEST_F(AdsTest, ALongRewardedAdStillPaysBecauseGameTimeStands) {
  Sdk().SetCardSeconds(Format::Rewarded, 25);
  StartAndSettle();
  const auto flow = Ads().ShowRwdADAsync({}, {});
  // The card lasts 25 seconds: at 24 it is still up and a second request is turned away, and 2
  // more seconds take it past its end. The engine is paused meanwhile, so game time does not use
  // up the flow's patience.
  Seconds(24);
  EXPECT_TRUE(Engine::Current().IsPaused());
  EXPECT_EQ(Ads().ShowRwdADAsync({}, {}).Result(), OtherAdIsShowing);
  Seconds(2);
  EXPECT_EQ(flow.Result(), Completed);
  EXPECT_TRUE(Ads().AdCoolingDown());
}

// The start callback throws in both flows. Each must still call its end callback and stop showing
// before it hands on the exception, which waits in the flow until Result() is called.
TEST_F(AdsTest, AFailureInsideAFlowIsPassedOnOnceTheFlowHasTidiedUp) {
  SetSettings(AllFilled);
  StartAndSettle();
  Ads().SetCoolDown(0);
  const Handler<> failing{&Ads(), [] { throw std::runtime_error("the start callback failed"); }};
  std::vector<std::string> ends;
  const auto interstitial = Ads().ShowInterstitialADAsync({}, failing, {&Ads(), [&] { ends.push_back("inter"); }});
  EXPECT_FALSE(Ads().IsAdShowing());
  // No app-open ad when the card has gone.
  Ads().SetCoolDown(30);
  Seconds(3);
  const auto rewarded =
      Ads().ShowRwdADAsync(failing, {&Ads(), [&](bool paid) { ends.push_back(fmt::format("reward {}", paid)); }});
  EXPECT_FALSE(Ads().IsAdShowing());
  EXPECT_THAT(ends, ElementsAre("inter", "reward false"));
  for (const auto* flow : {&interstitial, &rewarded}) EXPECT_THROW(flow->Result(), std::runtime_error);
  Seconds(4);
  // A new request completes, which proves that the two failures left no state behind that blocks
  // later ads.
  const auto again = Ads().ShowRwdADAsync({}, {});
  Seconds(4);
  EXPECT_EQ(again.Result(), Completed);
}

TEST_F(AdsTest, ACardWaitsWhileTheWindowIsMinimised) {
  StartAndSettle();
  const auto flow = Ads().ShowRwdADAsync({}, {});
  Pause();
  // The minimised seconds do not count: after 5 of them the card is still up, and it needs its
  // running time after Resume to finish.
  Seconds(5);
  Resume();
  EXPECT_TRUE(Engine::Current().IsPaused());
  Seconds(3.1);
  EXPECT_EQ(flow.Result(), Completed);
}

TEST_F(AdsTest, InterstitialsBeginAtTenLevelsAfterTheFirstLaunch) {
  SetSettings(AllFilled);
  const auto showsAt = [&](int finished) {
    GetService<INormalLevelService>().FinishedTotalLevel().SetValue(finished);
    // Cleared before each request, so that only the number of finished levels and the launch
    // decide.
    Ads().SetCoolDown(0);
    Ads().ShowInter(PanelWhere::hard_win);
    return Sdk().IsCardUp();
  };
  StartAndSettle();
  // Ten levels are enough only from the second launch on, hence the restart before the same number
  // is tried again.
  EXPECT_FALSE(showsAt(10));
  Stop();
  StartAndSettle();
  EXPECT_FALSE(showsAt(9));
  EXPECT_TRUE(showsAt(10));
  Seconds(7.5);
  EXPECT_TRUE(showsAt(10));
  // The interval is in whole seconds since the last interstitial, so 7.5 becomes 7, and -1 means
  // there was none before.
  EXPECT_THAT(Events("ad_"), ElementsAre("ad_impression ad_format=inter where=hard_win interval=-1",
                                         "ad_impression ad_format=inter where=hard_win interval=7"));
}

TEST_F(AdsTest, TheBannerFollowsTheLatestWishAndIsDrawnOverTheGame) {
  SetSettings(AllFilled);
  options.size = {270, 480};
  StartAndSettle();
  const auto bare = Capture().rgba;
  Ads().SetBannerVisibility(true, 2);
  Ads().SetBanner(false);
  // Outlasts the 2 passed with the earlier wish to show, which must not bring the banner back
  // after the later wish to hide it.
  Seconds(3);
  EXPECT_THAT(Sdk().Placeholders(), IsEmpty());

  Ads().SetBanner(true);
  EXPECT_TRUE(Capture().rgba != bare);
  Ads().RemoveAd();
  // Once ads are removed, asking for the banner changes nothing on the screen, and the removal
  // outlives a restart.
  Ads().SetBanner(true);
  EXPECT_TRUE(Capture().rgba == bare);
  Restart();
  EXPECT_TRUE(Ads().IsAdRemoved());
}

TEST_F(AdsTest, DevelopmentCompletesAtOnceAndLeavesTheSdkAlone) {
  // Has to be set before the start, since the SDK must not even be asked for its instance.
  options.development = true;
  StartAndSettle();
  EXPECT_EQ(Ads().ShowRwdADAsync({}, {}).Result(), Completed);
  EXPECT_EQ(Ads().ShowInterstitialADAsync({}, {}, {}).Result(), Completed);
  EXPECT_EQ(Ads().GetBannerHeight(), 150);
  EXPECT_THAT(Java().Calls("getInstance"), IsEmpty());
}

}  // namespace
}  // namespace radever
