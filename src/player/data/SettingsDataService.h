/*
 * Holds the settings as bindable fields that Init ties to the preference store. The getters hand
 * them out by reference, so callers read, assign and observe the very objects kept here.
 */
#pragma once

#include "player/data/ISettingsDataService.h"

namespace radever {

/// Keeps the settings in the preference store, where their defaults are written at the first start.
class SettingsDataService : public AbstractService, public ISettingsDataService {
 public:
  // Stored values are found by these strings, so renaming one would send its setting back to the
  // default.
  static constexpr auto MusicKey = "Music";
  static constexpr auto SoundKey = "Sound";
  static constexpr auto VibrateKey = "Vibrate";
  static constexpr auto AutoZoomKey = "AutoZoom";
  static constexpr auto HightlightKey = "Hightlight";
  static constexpr auto VibratePowerKey = "VibratePower";

  void Init() override;

  BindableProperty<bool>& Music() override { return music; }
  BindableProperty<bool>& Sound() override { return sound; }
  BindableProperty<bool>& Vibrate() override { return vibrate; }
  BindableProperty<bool>& AutoZoom() override { return autoZoom; }
  BindableProperty<bool>& Hightlight() override { return hightlight; }
  BindableProperty<int>& VibratePower() override { return vibratePower; }

 private:
  // These starting values are the defaults for keys that the store lacks.
  BindableProperty<bool> music{true};
  BindableProperty<bool> sound{true};
  BindableProperty<bool> vibrate{true};
  BindableProperty<bool> autoZoom{false};
  BindableProperty<bool> hightlight{false};
  BindableProperty<int> vibratePower{1};
};

}  // namespace radever
