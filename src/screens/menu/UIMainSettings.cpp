#include "screens/menu/UIMainSettings.h"

#include "engine/Engine.h"
#include "engine/toolkit/Button.h"
#include "engine/toolkit/Text.h"
#include "framework/device/PlatformUtils.h"
#include "platform/Window.h"
#include "player/localization/ILocalizationService.h"
#include "services/ads/IADService.h"

namespace radever {

class UIHow2Play;
class UILanguage;

void UIMainSettings::OnCreate() {
  PopUIPanel::OnCreate();
  btnLanguage->onClick.Add([] { UI().ShowUI<UILanguage>(); });
  btnH2P->onClick.Add([] { UI().ShowUI<UIHow2Play>(); });
  btnPrivacy->onClick.Add([] { CurrentDevice().Window().OpenUrl(CurrentDevice().Setting("privacyPolicyUrl")); });
  btnContactUs->onClick.Add(this, &UIMainSettings::OnFeedback);
  txtVersion->SetText(CurrentDevice().Version());
  GetService<ILocalizationService>().Language().RegisterAndInvoke(this, &UIMainSettings::OnLanguageChange);
}

void UIMainSettings::OnLanguageChange(LanguageEnum language) {
  txtLanguage->SetText(GetService<ILocalizationService>().GetLocalName(language));
}

void UIMainSettings::OnFeedback() {
  // The player is leaving for the mail app, and should not come back to an ad.
  GetService<IADService>().AddCoolDown(2);
  PlatformUtils::Feedback(CurrentDevice().Setting("supportEmail"), "Feedback", "");
}

}  // namespace radever
