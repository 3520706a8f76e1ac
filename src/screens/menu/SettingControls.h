#pragma once

#include <vector>

#include "engine/scene/Draft.h"
#include "framework/GameComponent.h"
#include "player/data/ISettingsDataService.h"
#include "ui/widgets/Switch.h"

namespace radever {

class Dropdown;

/// Names one of the player's on/off settings.
using BoolSetting = BindableProperty<bool>& (ISettingsDataService::*)();

/// A button that flips a setting, and is grey and struck through while that is off: music, sound or vibration.
class SettingToggle final : public GameComponent {
 public:
  explicit SettingToggle(BoolSetting setting) : property((GetService<ISettingsDataService>().*setting)()) {}

  Node* goSplash = nullptr;

 private:
  void OnCreate() override;
  void OnPropertyChanged(bool on);

  BindableProperty<bool>& property;
  std::vector<Image*> images;
};

/// A sliding switch for a setting: auto zoom or highlight.
class SettingSwitch final : public Switch, public ICanGetLocator {
 public:
  explicit SettingSwitch(BoolSetting setting) : property((GetService<ISettingsDataService>().*setting)()) {}

 private:
  void OnCreate() override;
  void OnValueChanged(bool on) override;
  float OffsetNode() const override { return 58; }
  float OffsetTxt() const override { return 26; }

  BindableProperty<bool>& property;
};

/// Chooses the strength of vibration with the drop-down on its node, and lets the player feel it.
class VibrationPowerDropDown final : public GameComponent {
 public:
  /// An arrow that points right at rest.
  Node* pointer = nullptr;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnLanguageChange();
  void OnDropdownValueChanged(int value);

  ISettingsDataService& settings = GetService<ISettingsDataService>();
  Dropdown* dropdown = nullptr;
};

/// The discs for music, sound and vibration side by side, as wide as a dialog's content.
Draft SettingTogglesLayout();
// Setting rows.
Draft VibrationPowerLayout();
Draft AutoZoomLayout();
Draft HighlightLayout();
/// A row that is a button as a whole, with an arrow at its end; `value`, if given, is pointed at a label before that.
Draft LinkRowLayout(std::string name, std::string_view icon, std::string key, Text** value = nullptr);

}  // namespace radever
