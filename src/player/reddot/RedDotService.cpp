/*
 * Creates the dots and restores the stored flag in `Init`, then `Start` follows the count of
 * finished levels to light the theme dots.
 */
#include "player/reddot/RedDotService.h"

#include "board/levels/INormalLevelService.h"
#include "framework/prefs/IPrefService.h"

namespace radever {
namespace {

constexpr int LevelsBeforeThemeDots = 10;

}  // namespace

void RedDotService::Init() {
  CreateNode(RedDotNames::MainMenuTheme, Root);
  CreateNode(RedDotNames::InGameSettings, Root);
  CreateNode(RedDotNames::LoginReward, Root);
  CreateNode(RedDotNames::InGameSettingsTheme, RedDotNames::InGameSettings);
  GetService<IPrefService>().Persist(themeClicked, ThemeClickedKey).ForceNotify();
}

void RedDotService::Start() {
  if (themeClicked.Value()) return;
  GetService<INormalLevelService>().FinishedTotalLevel().RegisterAndInvoke(this, &RedDotService::OnLevelsFinished);
}

void RedDotService::OnLevelsFinished(int count) {
  // Ten finished levels light nothing yet, the eleventh does. The flag is read again because it
  // can be set after `Start` has subscribed.
  if (count <= LevelsBeforeThemeDots || themeClicked.Value()) return;
  SetRedDot(RedDotNames::InGameSettingsTheme, true);
  SetRedDot(RedDotNames::MainMenuTheme, true);
}

}  // namespace radever
