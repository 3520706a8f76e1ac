/*
 * Takes the whole screen tour once in each language and inspects the game's state at each stop.
 * Every text must fit its place and find all its letters in the font. The names of the panels and
 * overlays met on the way are gathered, and at the end they must cover a fixed list, so a tour
 * that silently skips a panel fails too.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <set>

#include "screens/ScreenTour.h"

namespace radever {
namespace {

using testing::IsSupersetOf;

// The parameter is the number of a LanguageEnum value, because testing::Range counts in integers.
class ScreensTest : public ScreenTour, public testing::WithParamInterface<int> {};

TEST_P(ScreensTest, EveryPanelShowsItsTextsWholeAndInTheirOwnLetters) {
  std::set<std::string> seen;
  Walk(static_cast<LanguageEnum>(GetParam()), [&](const std::string& stop) {
    Log::Info("At {}", stop);
    const GameState state = State();
    // Takes in everything on the screen, not just the stop's own name. That is how UILoginReward
    // or UITreasureTourEnd count, which the tour does not ask for by name.
    seen.insert(state.panels.begin(), state.panels.end());
    seen.insert(state.overlays.begin(), state.overlays.end());
    for (const GameState::Text& text : state.texts) {
      // Expectations rather than assertions, so one walk reports all faulty texts of a language,
      // each with its stop.
      EXPECT_FALSE(text.clipped) << stop << " clips \"" << text.text << '"';
      EXPECT_EQ(text.missingGlyphs, 0) << stop << " lacks letters of \"" << text.text << '"';
    }
  });
  // Further panels may turn up without harm; only a missing one fails. A new panel has to be added
  // here and reached by the tour.
  EXPECT_THAT(seen, IsSupersetOf({"UIBackConfirm",
                                  "UIBeforeOpenAd",
                                  "UICollectChallenge",
                                  "UICollectChallengeEnd",
                                  "UICollectChallengeEntry",
                                  "UICollectChallengeHelp",
                                  "UIDailyChallenge",
                                  "UIDailyQuests",
                                  "UIDailyQuestsWinPop",
                                  "UIDailyWin",
                                  "UIGame",
                                  "UIGetADProp",
                                  "UIHintLayer",
                                  "UIHow2Play",
                                  "UIInGameSettings",
                                  "UILanguage",
                                  "UILoading",
                                  "UILoginReward",
                                  "UILose",
                                  "UIMain",
                                  "UIMainSettings",
                                  "UIMedals",
                                  "UIMultiPair",
                                  "UINormalWin",
                                  "UIProfile",
                                  "UIQuitConfirm",
                                  "UIReview",
                                  "UIRwd",
                                  "UISkipConfirm",
                                  "UITheme",
                                  "UITreasureTourEnd",
                                  "UITreasureTourMap",
                                  "UITreasureTourNewPop",
                                  "UITreasureTourWin"}));
}

// The range leaves out its end, so it runs from 0 to LanguageCount - 1 and needs the enum's values
// to be contiguous from 0. The names become part of the test names, so they must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, ScreensTest, testing::Range(0, LanguageCount),
                         [](const testing::TestParamInfo<int>& language) {
                           return std::string{NameOf(static_cast<LanguageEnum>(language.param))};
                         });

}  // namespace
}  // namespace radever
