#pragma once

#include "framework/BindableProperty.h"
#include "framework/locator/IService.h"

namespace radever {

/// The player's settings. Assigning one stores it.
class ISettingsDataService : public virtual IService {
 public:
  virtual BindableProperty<bool>& Music() = 0;
  virtual BindableProperty<bool>& Sound() = 0;
  virtual BindableProperty<bool>& Vibrate() = 0;
  virtual BindableProperty<bool>& AutoZoom() = 0;
  /// Spelled like its key in the store.
  virtual BindableProperty<bool>& Hightlight() = 0;
  /// 0 light, 1 medium, 2 heavy.
  virtual BindableProperty<int>& VibratePower() = 0;
};

}  // namespace radever
