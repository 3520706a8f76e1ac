/*
 * Walks through the tour's screens by their buttons and compares the texts shown with localized
 * ones. The fixture's helpers wait for what they need: a level to be won, a text to appear, a
 * pop-up to reach the top. Most of the setup happens before the screens open, by presetting the
 * player's levels or the weeks already started, and often by stopping the game and launching it
 * again to the menu.
 */
#include "engine/toolkit/Canvas.h"
#include "events/tour/TourTest.h"
#include "events/tour/weeks/TreasureTourMedalWeekItem.h"
#include "player/data/IPropDataService.h"
#include "player/localization/ILocalizationService.h"
#include "support/TouchPlayer.h"

namespace radever {

namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class TourScreensTest : public TourTest {
 protected:
  std::string TextOf(std::string_view key, const auto&... args) const {
    return GetService<ILocalizationService>().Get(key, args...);
  }
  bool Shows(const std::string& text) {
    return RunUntil([&] { return std::ranges::count(Texts(), text) > 0; }, 5);
  }

  /// Over as many boards as its goal takes.
  void WinLevel() {
    // One cleared board may not meet the goal, so this keeps winning until the current level
    // changes. The two seconds pass before each new look at the level.
    for (const int level = Tour().CurrentLevel().Value(); Tour().CurrentLevel().Value() == level; Seconds(2)) {
      TouchPlayer{*this}.Win();
    }
  }

  /// Closes the menu's other pop-ups until that one is up.
  void AwaitPopUp(std::string_view name) {
    // Gives up after 20 tries of half a second, about ten seconds. It does not go back from the
    // main menu or while input is locked; the final AwaitPanel decides whether the pop-up came.
    for (int tries = 0; tries < 20 && TopPanel() != name; ++tries) {
      if (TopPanel() != "UIMain" && !State().locked) UI().Back();
      Seconds(0.5);
    }
    AwaitPanel(name);
  }
};

TEST_F(TourScreensTest, AWeekIsPlayedToItsFirstMedalAndSummedUpWhenItTurns) {
  StartInWeek();
  Stop();
  LaunchToMenu();
  AwaitPopUp("UITreasureTourNewPop");
  EXPECT_THAT(Texts(), Contains("Bamboo Pass"));
  Tap("btnPlay");
  AwaitPanel("UITreasureTourMap");
  Tap("btnPlay");
  for (int level = 1; level < 7; ++level) {
    WinLevel();
    AwaitPanel("UITreasureTourWin");
    EXPECT_THAT(Texts(), Contains(TextOf("tt_level_win_desc", 7)));
    Tap("btnNext");
  }
  EXPECT_EQ(Tour().GetMedalCount(ThisWeek), 0);
  WinLevel();
  AwaitPanel("UIRwd");
  EXPECT_EQ(Tour().GetMedalCount(ThisWeek), 1);
  EXPECT_FALSE(CanTap("btnDouble"));
  Tap("btnBack");
  AwaitPanel("UITreasureTourWin");

  // One second into the next Monday, so the week turns while the win screen is still open. The map
  // must then refuse to play on.
  Device().Clock().SetLocalTime("2026-03-09T00:00:01");
  Tap("btnNext");
  AwaitPanel("UITreasureTourMap");
  EXPECT_TRUE(Shows(TextOf("treasure_tour_update_require")));
  EXPECT_FALSE(CanTap("btnPlay"));

  Back();
  AwaitPopUp("UITreasureTourEnd");
  EXPECT_THAT(Texts(), Contains(TextOf("tt_end_desc_0", 7, 1, "Bamboo Pass")));
  Tap("btnBack");
  AwaitPopUp("UITreasureTourNewPop");
  EXPECT_THAT(Texts(), Contains("Maple Road"));
  EXPECT_EQ(Tour().FirstLevel().Value(), 8);
}

TEST_F(TourScreensTest, AWeekWhoseBundleIsGoneIsSummedUpUnderTheTourName) {
  PresetPlayer(30);
  Start();
  // Last week began at level 18 and the player stands at 30, so the summary must speak of 12
  // levels and no medals.
  Tour().WeeksStarted().SetValue({{ThisWeek - 1, 18}});
  Stop();
  LaunchToMenu();
  AwaitPopUp("UITreasureTourEnd");
  EXPECT_THAT(Texts(), IsSupersetOf({TextOf("tt_title"), TextOf("tt_end_desc_0", 12, 0, TextOf("tt_title"))}));
}

TEST_F(TourScreensTest, AnOfflineChestPaysOnce) {
  PresetPlayer(10);
  Start();
  auto& props = GetService<IPropDataService>();
  const int hints = props.Hint().Value();
  PlayFromMap();
  WinLevel();
  AwaitPanel("UIRwd");
  Tap("btnBack");
  AwaitPanel("UITreasureTourWin");
  Tap("btnBack");
  AwaitPanel("UITreasureTourMap");
  // Both the reward and the win screen have been closed by now, and the two together may add only
  // one hint.
  EXPECT_EQ(props.Hint().Value(), hints + 1);
  EXPECT_THAT(Texts(), IsSupersetOf({TextOf("tt_title"), std::string{"11"}}));
}

TEST_F(TourScreensTest, TheMapOffersTheWayBackOnlyWhileTheCurrentLevelIsOutOfSight) {
  StartInWeek();
  Tour().CurrentLevel().SetValue(45);
  OpenMap();
  EXPECT_THAT(Texts(), Contains("45"));
  EXPECT_FALSE(CanTap("btn2Current"));

  Drag({540, 500}, {540, 1600});
  Drag({540, 500}, {540, 1600});
  Seconds(2);
  EXPECT_THAT(Texts(), Not(Contains("45")));
  Tap("btn2Current");
  Seconds(1);
  EXPECT_THAT(Texts(), Contains("45"));
  EXPECT_FALSE(CanTap("btn2Current"));
}

TEST_F(TourScreensTest, AFinishedWeekOpensAtItsTopAndCannotBePlayed) {
  StartInWeek();
  // The week's map begins at level 1 and has 91 levels, so 92 stands just past its last one.
  Tour().CurrentLevel().SetValue(92);
  OpenMap();
  EXPECT_THAT(Texts(), Contains("90"));
  EXPECT_THAT(Buttons(), Not(Contains(testing::AnyOf("btnPlay", "btn2Current"))));
}

TEST_F(TourScreensTest, AMedalOfAWeekWithoutABundleStillShowsItsDate) {
  Start();
  Node& stage = UI().GetCustomLayerCanvas("Stage", 0).GetNode();
  Instantiate<TreasureTourMedalWeekItem>(TreasureTourMedalWeekItemLayout(), &stage)
      .Init(90, {0, DateTime{2025, 9, 24}.Ticks()});
  Frames();
  EXPECT_THAT(Buttons(), testing::ElementsAre("btnMedal1"));
  Tap("btnMedal1");
  AwaitPanel("UIRwd");
  EXPECT_THAT(Texts(), Contains("2025-09-24"));
  EXPECT_THAT(Tour().MedalCountDict(), testing::IsEmpty());
}

}  // namespace
}  // namespace radever
