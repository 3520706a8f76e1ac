/*
 * Starts the game with a chosen ad network, link, locale or saved data, then checks who counts as
 * an offer-wall player, where links and experiment tags go, and when events are sent. Tests that
 * depend on the player's origin settle first, while the link, pre-play and early-event tests act
 * right after Start. The store outlives Stop, so in several tests a later start builds on what an
 * earlier one saved.
 */
#include "board/Boards.h"
#include "board/IBoardDataService.h"
#include "board/IGameService.h"
#include "services/AdsTest.h"
#include "services/analytics/IAnalyticsService.h"
#include "services/attribution/IAttributionStatusService.h"
#include "services/attribution/PrePlay.h"
#include "services/experiments/Experiments.h"
#include "services/experiments/IExperimentService.h"

namespace radever {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;

using AudienceTest = AdsTest;

TEST_F(AudienceTest, TheNetworkDecidesUnlessARemoteFlagOverrulesIt) {
  struct Case {
    const char* settings;
    bool offerWall;
    std::string platform;
  };
  // The order of the cases matters. Each start compares the player with what the last one saved,
  // so the reports run no, then no2yes, then yes2no. The third case keeps an offer-wall network,
  // but the remote flag makes the player an ordinary one again.
  for (const auto& [settings, offerWall, platform] : {
           Case{"{}", false, "Organic"},
           {R"({"standInNetwork": "MistPlay"})", true, "MistPlay"},
           {R"({"standInNetwork": "tapjoy", "standInRemoteFlags": {"fromIAAAD": true}})", false, "Google Ads"},
       }) {
    SetSettings(settings);
    StartAndSettle();
    EXPECT_EQ(GetService<IAttributionStatusService>().IsOfferWallUser(), offerWall);
    EXPECT_EQ(Ads().AdCoolingDown(), !offerWall);
    EXPECT_THAT(Events("attribution_platform"), ElementsAre("attribution_platform para_1=" + platform));
    const std::string report = platform == "Organic" ? "offerwall_attribution para_1=no"
                               : offerWall           ? "offerwall_attribution_changed para_1=no2yes"
                                                     : "offerwall_attribution_changed para_1=yes2no";
    EXPECT_THAT(Events("offerwall"), ElementsAre(report));
    Stop();
  }
}

TEST_F(AudienceTest, AnOfferWallPlayerHasNoCoolDownOnLaterStartsEither) {
  SetSettings(R"({"standInNetwork": "tyrads"})");
  StartAndSettle();
  Stop();
  StartAndSettle();
  EXPECT_TRUE(GetService<IAttributionStatusService>().IsOfferWallUser());
  EXPECT_FALSE(Ads().AdCoolingDown());
}

TEST_F(AudienceTest, LinksReachTheAttributionClient) {
  SetSettings(R"({"standInLaunchUrl": "radever://first"})");
  Start();
  Device().Attribution().OpenLink("radever://second");
  EXPECT_THAT(Device().Attribution().processedLinks, ElementsAre("radever://first", "radever://second"));
}

TEST_F(AudienceTest, PrePlayLeavesAPairAndAMove) {
  Start();
  auto& board = GetService<IBoardDataService>();
  // AA over BB loses one pair and keeps 2 of its 4 tiles. AB over BA has no two equal tiles side
  // by side, so its 4 stay. In the last board AA and DD go, 8 - 4 = 4, and BC over CB is left,
  // which again needs a slide.
  for (const auto& [dealt, tilesLeft] :
       {std::pair{Draw({"AA", "BB"}), 2}, {Draw({"AB", "BA"}), 4}, {Draw({"AABC", "DDCB"}), 4}}) {
    board.SetBoard(dealt);
    board.UpdateValidMoves();
    PrePlay(board, GetService<IGameService>());
    EXPECT_EQ(board.GetTilesLeft(), tilesLeft) << PictureOf(dealt);
    EXPECT_FALSE(board.ValidMoves().empty()) << PictureOf(dealt);
  }
}

TEST_F(AudienceTest, AGroupIsDrawnOnceForTheCountrysPlayersAndTagsTheirEvents) {
  options.locale = "en_JP";
  StartAndSettle();
  const ExperimentGroup group = GetService<IExperimentService>().GetExperiment<ExpPattern10600>()->group;
  EXPECT_THAT(group, AnyOf(ExperimentGroup::A, ExperimentGroup::S));
  const std::string tag = fmt::format("_exp_pattern_10600_{}", ToString(group));
  EXPECT_THAT(Events("user_exp"), ElementsAre("user" + tag));

  Stop();
  // An unreadable record of another experiment must neither stop the start nor add a tag of its
  // own. The group drawn before stays, so no second user_exp is sent.
  Store().SetString("ExpUndo10600", "{broken");
  StartAndSettle();
  GetService<IAnalyticsService>().OnSpecialLevelEnd(4, true);
  EXPECT_THAT(Events("user_exp"), IsEmpty());
  EXPECT_THAT(Events("level_end_exp"), ElementsAre("level_end" + tag + " success=True"));
}

TEST_F(AudienceTest, EarlyEventsAreHeldAndSentInOrder) {
  Start();
  auto& analytics = GetService<IAnalyticsService>();
  analytics.OnGuideStart();
  analytics.OnGuideError(2, 1);
  // An empty prefix matches any event, so nothing at all may have been sent yet.
  EXPECT_THAT(Events(""), IsEmpty());
  Frames(2);
  analytics.OnGuideStep(3);
  EXPECT_THAT(Events("guide"),
              ElementsAre("guide_level_start", "guide_level_error index=2 content_type=1", "guide_level_step index=3"));
}

}  // namespace
}  // namespace radever
