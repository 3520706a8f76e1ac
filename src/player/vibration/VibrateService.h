#pragma once

#include "player/vibration/IVibrateService.h"

namespace radever {

/// Turns the vibration settings into the length of a pulse.
class VibrateService : public AbstractService, public IVibrateService {
 public:
  void Vibrate(VibrateWhere where) override;
};

}  // namespace radever
