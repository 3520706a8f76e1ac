/*
 * Picks a pulse from a table by the player's chosen strength and the occasion, and hands it to the
 * platform.
 */
#include "player/vibration/VibrateService.h"

#include <iterator>

#include "framework/device/PlatformUtils.h"
#include "player/data/ISettingsDataService.h"

namespace radever {

namespace {

struct Pulse {
  int milliseconds;
  int effectId;
};

/// By strength, then by VibrateWhere.
constexpr Pulse Pulses[][2] = {
    {{5, 0}, {10, 0}},
    {{10, 0}, {20, 1}},
    {{25, 1}, {50, 2}},
};

}  // namespace

void VibrateService::Vibrate(VibrateWhere where) {
  auto& settings = GetService<ISettingsDataService>();
  const auto power = static_cast<size_t>(settings.VibratePower().Value());
  const auto kind = static_cast<size_t>(where);
  // A negative strength would turn into a huge size_t, so the upper bounds refuse it too. Strength
  // 2 with TilePaired gives 50 milliseconds and effect 2.
  if (!settings.Vibrate().Value() || power >= std::size(Pulses) || kind >= std::size(*Pulses)) return;

  const Pulse pulse = Pulses[power][kind];
  PlatformUtils::Vibrate(pulse.milliseconds, pulse.effectId);
}

}  // namespace radever
