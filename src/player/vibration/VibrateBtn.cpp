/*
 * Asks the vibration service for a default pulse on a click, looking the service up only at that
 * moment.
 */
#include "player/vibration/VibrateBtn.h"

#include "engine/toolkit/Button.h"
#include "player/vibration/IVibrateService.h"

namespace radever {

void VibrateBtn::OnCreate() {
  GetNode().Require<Button>().onClick.Add(this,
                                          [this] { GetService<IVibrateService>().Vibrate(VibrateWhere::Default); });
}

}  // namespace radever
