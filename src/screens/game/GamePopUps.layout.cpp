/*
 * Builds the node trees of the four dialogs and fills the pointers that their panel classes use.
 * The two yes-or-no dialogs come whole from kit::Confirmation, while the other two start from
 * kit::Dialog and add their rows to its body. A button that is left unbound here would still be
 * null when OnCreate attaches its handler.
 */
#include "screens/game/GamePopUps.h"

#include "engine/toolkit/Button.h"
#include "engine/toolkit/Text.h"
#include "player/reddot/RedDotUI.h"
#include "player/rewards/RewardViews.h"
#include "screens/menu/SettingControls.h"
#include "ui/kit/Confirmation.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/IdleAnimations.h"

namespace radever {

Draft BackConfirmLayout() { return kit::Confirmation<UIBackConfirm>("leave_level", "leave_level_desc"); }

Draft SkipConfirmLayout() { return kit::Confirmation<UISkipConfirm>("skip_tutorial", "skip_tutorial_desc"); }

Draft InGameSettingsLayout() {
  auto [root, panel, body] = kit::Dialog<UIInGameSettings>({.title = "settings", .spacing = 20});
  body.Children({
      SettingTogglesLayout(),
      VibrationPowerLayout(),
      LinkRowLayout("btnLanguage", "icon_language", "language", &panel.txtLanguage).Bind(panel.btnLanguage),
      LinkRowLayout("btnTheme", "icon_palette", "theme")
          .Child(RedDotLayout(RedDotNames::InGameSettingsTheme).Anchored(Anchor::TopRight).At(-14, -14))
          .Bind(panel.btnTheme),
      LinkRowLayout("btnH2P", "icon_help", "how_to_play").Bind(panel.btnH2P),
      kit::Gap(4),
      kit::Button("btnRestart", {.text = "restart", .tone = Tone::Lacquer, .icon = "icon_restart_white"})
          .Bind(panel.btnRestart),
      kit::DynamicLabel({.style = kit::Style::Small}).Bind(panel.txtVersion),
  });
  return root;
}

Draft GetADPropLayout() {
  auto [root, panel, body] = kit::Dialog<UIGetADProp>({});
  // No title key is passed above; the text is fetched by name so that Init can fill it with the
  // offer's title.
  panel.txtTitle = kit::Part<Text>(root, "txtTitle");
  // The rays and the reward share one fixed box, with the rays listed first so that they are drawn
  // behind.
  body.Children({
      Draft{"Prize"}.Size(400, 340).Children(
          {kit::Rays(460), RwdItemLayout({.shine = false}).With<JumpIdleAnim>().Bind(panel.rwdItem)}),
      kit::Paragraph({}).Bind(panel.txtDesc),
      kit::Button("btnAD", {.text = "watch_ad", .tone = Tone::Gold, .icon = "icon_ad_white"}).Bind(panel.btnAD),
  });
  return root;
}

}  // namespace radever
