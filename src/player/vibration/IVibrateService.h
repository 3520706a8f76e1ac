#pragma once

#include "framework/locator/IService.h"

namespace radever {

enum class VibrateWhere {
  Default,     ///< A button press or a changed setting.
  TilePaired,  ///< A pair left the board, or a collected item arrived.
};

/// Short haptic pulses, as strong as the player likes them, or none.
class IVibrateService : public virtual IService {
 public:
  virtual void Vibrate(VibrateWhere where) = 0;
};

}  // namespace radever
