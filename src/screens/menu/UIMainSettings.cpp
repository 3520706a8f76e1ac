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
  btnLanguage->onClick.Add(this, &UIMainSettings::OnLanguageClick);
  btnH2P->onClick.Add(this, &UIMainSettings::OnH2PClick);
  btnPrivacy->onClick.Add(this, &UIMainSettings::OnPrivacyClick);
  btnContactUs->onClick.Add(this, &UIMainSettings::OnFeedback);
  txtVersion->SetText(CurrentDevice().Version());
  GetService<ILocalizationService>().Language().RegisterAndInvoke(this, &UIMainSettings::OnLanguageChange);
}

void UIMainSettings::OnLanguageChange(LanguageEnum language) {
  txtLanguage->SetText(GetService<ILocalizationService>().GetLocalName(language));
}

void UIMainSettings::OnLanguageClick() { UI().ShowUI<UILanguage>(); }

void UIMainSettings::OnH2PClick() { UI().ShowUI<UIHow2Play>(); }

void UIMainSettings::OnPrivacyClick() { CurrentDevice().Window().OpenUrl(CurrentDevice().Setting("privacyPolicyUrl")); }

void UIMainSettings::OnFeedback() {
  // The player is leaving for the mail app, and should not come back to an ad.
  GetService<IADService>().AddCoolDown(2);
  PlatformUtils::Feedback(CurrentDevice().Setting("supportEmail"), "Feedback", "");
}

}  // namespace radever
