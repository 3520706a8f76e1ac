/*
 * Puts out both theme red dots and records the click before the panel's usual entrance starts.
 */
#include "screens/menu/UITheme.h"

#include "player/reddot/IRedDotService.h"

namespace radever {

Task<> UITheme::OnAnimationIn() {
  auto& redDots = GetService<IRedDotService>();
  redDots.SetRedDot(RedDotNames::InGameSettingsTheme, false);
  redDots.SetRedDot(RedDotNames::MainMenuTheme, false);
  redDots.ThemeClicked().SetValue(true);
  return PopUIPanel::OnAnimationIn();
}

}  // namespace radever
