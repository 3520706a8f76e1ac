#pragma once

#include "framework/locator/IService.h"
#include "ui/panels/IUIManager.h"

namespace radever {

/// The panel manager as the game's service.
class IUIService : public virtual IUIManager, public virtual IService {
 public:
  /// Locks the input for that much game time.
  virtual Task<> LockFor(int milliseconds) = 0;
};

}  // namespace radever
