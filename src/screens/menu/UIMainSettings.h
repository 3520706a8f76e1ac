#pragma once

#include "player/localization/LanguageEnum.h"
#include "ui/panels/PopUIPanel.h"

namespace radever {

class Text;

/// The settings as the main menu offers them, with the profile and the ways to reach us.
class UIMainSettings final : public PopUIPanel {
 public:
  Button* btnLanguage = nullptr;
  Button* btnH2P = nullptr;
  Button* btnContactUs = nullptr;
  Button* btnPrivacy = nullptr;
  Text* txtVersion = nullptr;
  Text* txtLanguage = nullptr;

 private:
  void OnCreate() override;
  void OnLanguageChange(LanguageEnum language);
  void OnLanguageClick();
  void OnH2PClick();
  void OnPrivacyClick();
  void OnFeedback();
};

}  // namespace radever
