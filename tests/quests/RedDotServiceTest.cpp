/*
 * Stores progress before the first start, then changes it in the running game and restarts, so the
 * sum of lit dots is checked both live and after a reload.
 */
#include "quests/ReturningPlayerTest.h"

namespace radever {
namespace {

using RedDotServiceTest = ReturningPlayerTest;

TEST_F(RedDotServiceTest, ThemeDotsShineFromTheEleventhLevelUntilThePanelHasBeenSeen) {
  const auto litThemeDots = [this] {
    using namespace RedDotNames;
    return IsLit(MainMenuTheme) + IsLit(InGameSettings) + IsLit(InGameSettingsTheme);
  };
  StoreFinishedLevels(10);
  Start();
  EXPECT_EQ(litThemeDots(), 0);
  FinishLevels(11);
  EXPECT_EQ(litThemeDots(), 3);
  Restart();
  EXPECT_EQ(litThemeDots(), 3);

  // The restart shows that the click is kept.
  GetService<IRedDotService>().ThemeClicked().SetValue(true);
  Restart();
  FinishLevels(12);
  EXPECT_EQ(litThemeDots(), 0);
}

}  // namespace
}  // namespace radever
