#include "screens/menu/UIMainSettings.h"

#include "engine/toolkit/Button.h"
#include "engine/toolkit/Text.h"
#include "player/profile/ProfileWidgets.h"
#include "screens/menu/SettingControls.h"
#include "ui/kit/Kit.h"

namespace radever {

Draft MainSettingsLayout() {
  auto [root, panel, body] = kit::Dialog<UIMainSettings>({.title = "settings", .spacing = 16});
  body.Children({
      SettingsProfileLayout(),
      kit::Gap(4),
      SettingTogglesLayout(),
      kit::Gap(4),
      VibrationPowerLayout(),
      LinkRowLayout("btnLanguage", "icon_language", "language", &panel.txtLanguage).Bind(panel.btnLanguage),
      LinkRowLayout("btnH2P", "icon_help", "how_to_play").Bind(panel.btnH2P),
      LinkRowLayout("btnContactUs", "icon_mail", "contact_us").Bind(panel.btnContactUs),
      LinkRowLayout("btnPrivacy", "icon_shield", "privacy_policy").Bind(panel.btnPrivacy),
      kit::DynamicLabel({.style = kit::Style::Small}).Bind(panel.txtVersion),
  });
  return root;
}

}  // namespace radever
