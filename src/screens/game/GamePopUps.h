#pragma once

#include <string_view>

#include "player/localization/LanguageEnum.h"
#include "player/rewards/IReward.h"
#include "ui/panels/PopUIPanel.h"

// The dialogs that open over the game screen.

namespace radever {

class RwdItem;
class Text;

/// Asks whether to leave the level.
class UIBackConfirm final : public PopUIPanel {
 public:
  Button* btnYes = nullptr;

 private:
  void OnCreate() override;
  void OnYesClick();
};

/// Asks whether to skip the tutorial, and then starts the first level.
class UISkipConfirm final : public PopUIPanel {
 public:
  Button* btnYes = nullptr;

 private:
  void OnCreate() override;
  Task<> OnYesClick();
};

class UIInGameSettings final : public PopUIPanel {
 public:
  Button* btnLanguage = nullptr;
  Button* btnH2P = nullptr;
  Button* btnTheme = nullptr;
  Button* btnRestart = nullptr;
  Text* txtVersion = nullptr;
  Text* txtLanguage = nullptr;

 private:
  void OnCreate() override;
  void OnLanguageChange(LanguageEnum language);
  void OnLanguageClick();
  void OnThemeClick();
  void OnH2PClick();
  void OnRestartClick();
};

/// Offers a prop for watching an ad, and stays open until the ad has been watched to its end.
class UIGetADProp final : public PopUIPanel {
 public:
  /// The texts are already translated.
  void Init(Reward offered, std::string_view title, std::string_view desc);

  Text* txtTitle = nullptr;
  Text* txtDesc = nullptr;
  RwdItem* rwdItem = nullptr;
  Button* btnAD = nullptr;

 private:
  void OnCreate() override;
  void OnADClick();
  void OnSucceed(bool completed);

  Reward reward;
};

}  // namespace radever
