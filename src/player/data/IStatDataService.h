#pragma once

#include "framework/BindableProperty.h"
#include "framework/locator/IService.h"

namespace radever {

/// Play statistics. Assigning one stores it.
class IStatDataService : public virtual IService {
 public:
  virtual BindableProperty<int>& TotalGame() = 0;
  virtual BindableProperty<int>& TotalWin() = 0;
  virtual BindableProperty<int>& WinStreak() = 0;
  /// Grows by one at the first start of each day.
  virtual BindableProperty<int>& LoginDays() = 0;
  virtual BindableProperty<int>& TotalWinLifeTime() = 0;
  /// In percent; 0 before the first game.
  virtual float WinRate() const = 0;
};

}  // namespace radever
