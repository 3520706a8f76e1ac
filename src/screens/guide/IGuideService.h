#pragma once

#include "framework/BindableProperty.h"
#include "framework/guide/IGuideManager.h"
#include "framework/locator/IService.h"

namespace radever {

/// Runs the game's guides. Showing a panel that is no part of play stops the running one.
class IGuideService : public virtual IGuideManager, public virtual IService {
 public:
  /// The tutorial was played or skipped; stored on every assignment.
  virtual BindableProperty<bool>& GuideFirstRunDone() = 0;
};

}  // namespace radever
