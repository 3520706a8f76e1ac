#pragma once

#include "framework/locator/IService.h"

namespace radever {

/// Watches the screen's safe area.
class IScreenService : public virtual IService {
 public:
  /// Raised at the end of each frame in which the safe area changed.
  virtual Signal<>& ScreenChangeEvent() = 0;
};

}  // namespace radever
