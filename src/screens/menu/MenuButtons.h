#pragma once

#include "engine/toolkit/Button.h"
#include "framework/GameComponent.h"
#include "ui/panels/IUIService.h"

// Each of these works the button on its own node.

namespace radever {

class Text;
class UIHow2Play;
class UIInGameSettings;
class UIMainSettings;
class UITheme;

/// Opens a panel over the present one.
template <class Panel>
class PanelButton : public GameComponent {
 protected:
  /// An override calls this first.
  void OnCreate() override { GetNode().template Require<Button>().onClick.Add(this, &PanelButton::OnClick); }

 private:
  void OnClick() { GetService<IUIService>().template ShowUI<Panel>(); }
};

using BtnMainSettings = PanelButton<UIMainSettings>;
using BtnTheme = PanelButton<UITheme>;

/// There until the first level is won.
class BtnH2P final : public PanelButton<UIHow2Play> {
  void OnCreate() override;
  void OnFinishedTotalLevelChanged(int finished) { SetActive(finished == 0); }
};

/// There from then on.
class BtnInGameSettings final : public PanelButton<UIInGameSettings> {
  void OnCreate() override;
  void OnFinishedTotalLevelChanged(int finished) { SetActive(finished > 0); }
};

/// A calendar that flutters at today's page and, once unlocked, leads to the Daily Challenge.
class BtnDailyChallenge final : public GameComponent {
 public:
  Text* txtDate = nullptr;
  Node* rtPage = nullptr;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnClick();
};

/// The two buttons that start the next Normal and Hard level, and name it.
class NormalHardLevelEntry final : public GameComponent {
 public:
  Button* btnPlay = nullptr;
  Button* btnPlayHard = nullptr;

 private:
  void OnCreate() override;
  void OnPlayClick();
  void OnPlayHardClick();
  void OnLevelChange(int level);
  void OnHardLevelChange(int level);
  void OnLanguageChange();
  void Label(Button& button, std::string_view mode, int level);
};

}  // namespace radever
