#include "screens/menu/SettingControls.h"

#include "engine/core/Time.h"
#include "engine/toolkit/Button.h"
#include "engine/toolkit/Dropdown.h"
#include "engine/toolkit/Image.h"
#include "player/audio/IAudioService.h"
#include "player/localization/ILocalizationService.h"
#include "player/vibration/IVibrateService.h"

namespace radever {

void SettingToggle::OnCreate() {
  GetNode().Require<Button>().onClick.Add(this, [this] { property.SetValue(!property.Value()); });
  images = GetNode().GetAllInChildren<Image>();
  std::erase_if(images, [](const Image* image) { return !image->GetNode().IsActive(); });
  property.RegisterAndInvoke(this, &SettingToggle::OnPropertyChanged);
}

void SettingToggle::OnPropertyChanged(bool on) {
  goSplash->SetActive(!on);
  for (Image* image : images) image->SetColor(on ? Color::White() : Color{0.8f, 0.8f, 0.8f, 1});
}

void SettingSwitch::OnCreate() {
  Switch::OnCreate();
  isOn = property.Value();
  OnSwitch(isOn, false);
}

void SettingSwitch::OnValueChanged(bool on) {
  Switch::OnValueChanged(on);
  property.SetValue(on);
}

void VibrationPowerDropDown::OnCreate() {
  dropdown = &GetNode().Require<Dropdown>();
  dropdown->onValueChanged.Add(this, &VibrationPowerDropDown::OnDropdownValueChanged);
  GetService<ILocalizationService>().Language().RegisterAndInvoke(this, &VibrationPowerDropDown::OnLanguageChange);
}

void VibrationPowerDropDown::OnEnable() { dropdown->SetValueWithoutNotify(settings.VibratePower().Value()); }

void VibrationPowerDropDown::OnUpdate() {
  const float target = dropdown->IsOpen() ? 90 : -90;
  const float angle = pointer->Rotation();
  if (std::abs(target - angle) > 0.01f) pointer->SetRotation(Lerp(angle, target, Clamp01(20 * Time::Delta())));
}

void VibrationPowerDropDown::OnLanguageChange() {
  const auto& texts = GetService<ILocalizationService>();
  dropdown->SetChoices({texts.Get("light"), texts.Get("medium"), texts.Get("heavy")});
}

void VibrationPowerDropDown::OnDropdownValueChanged(int value) {
  settings.VibratePower().SetValue(value);
  settings.Vibrate().SetValue(true);
  GetService<IVibrateService>().Vibrate(VibrateWhere::Default);
  GetService<IAudioService>().PlaySfx(AudioKey::btn_click);
}

}  // namespace radever
