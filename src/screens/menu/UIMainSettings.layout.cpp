#include "screens/menu/UIMainSettings.h"

#include "engine/toolkit/Button.h"
#include "engine/toolkit/Text.h"
#include "player/profile/ProfileWidgets.h"
#include "screens/menu/SettingControls.h"
#include "ui/kit/Kit.h"

namespace radever {
namespace {

/// One of the two buttons that lead out of the game.
Draft Outbound(std::string name, std::string icon, std::string key) {
  return kit::Button(std::move(name),
                     {.text = std::move(key), .size = kit::ButtonSize::Small, .width = 412, .icon = std::move(icon)});
}

}  // namespace

Draft MainSettingsLayout() {
  auto [root, panel, body] = kit::Dialog<UIMainSettings>({.title = "settings", .spacing = 16});
  body.Children({
      SettingsProfileLayout(),
      kit::Gap(4),
      SettingTogglesLayout(),
      kit::Gap(4),
      VibrationPowerLayout(),
      AutoZoomLayout(),
      HighlightLayout(),
      LinkRowLayout("btnLanguage", "icon_language", "language", &panel.txtLanguage).Bind(panel.btnLanguage),
      LinkRowLayout("btnH2P", "icon_help", "how_to_play").Bind(panel.btnH2P),
      kit::Gap(0),
      kit::Row({.spacing = 8},
               {
                   Outbound("btnContactUs", "icon_mail_white", "contact_us").Bind(panel.btnContactUs),
                   Outbound("btnPrivacy", "icon_shield_white", "privacy_policy").Bind(panel.btnPrivacy),
               }),
      kit::DynamicLabel({.style = kit::Style::Small}).Bind(panel.txtVersion),
  });
  return root;
}

}  // namespace radever
