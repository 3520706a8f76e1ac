/*
 * Binds each setting to its key in the preference store.
 */
#include "player/data/SettingsDataService.h"

#include "framework/prefs/IPrefService.h"

namespace radever {

void SettingsDataService::Init() {
  auto& prefs = GetService<IPrefService>();
  // The forced notification runs without a change of value, which is how an untouched default also
  // reaches the store.
  prefs.Persist(music, MusicKey).ForceNotify();
  prefs.Persist(sound, SoundKey).ForceNotify();
  prefs.Persist(vibrate, VibrateKey).ForceNotify();
  prefs.Persist(autoZoom, AutoZoomKey).ForceNotify();
  prefs.Persist(hightlight, HightlightKey).ForceNotify();
  prefs.Persist(vibratePower, VibratePowerKey).ForceNotify();
}

}  // namespace radever
