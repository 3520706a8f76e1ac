#pragma once

#include "framework/BindableProperty.h"
#include "framework/locator/IService.h"

namespace radever {

/// The player's progress through the numbered levels, ready from `Init` on.
class INormalLevelService : public virtual IService {
 public:
  /// No series of levels goes past this one: far beyond any player, and far enough from the end of the numbers to go
  /// on counting.
  static constexpr int HighestStoredLevel = 1'000'000'000;
  /// The level after this one; the highest stays where it is.
  static constexpr int NextLevel(int level) { return level < HighestStoredLevel ? level + 1 : HighestStoredLevel; }

  /// The next level to play, from 1; stored on every assignment.
  virtual BindableProperty<int>& CurrentLevel() = 0;
  virtual BindableProperty<int>& CurrentHardLevel() = 0;
  /// The Normal and Hard levels won, by which features unlock. Notifies on every assignment of either level.
  virtual BindableProperty<int>& FinishedTotalLevel() = 0;
};

}  // namespace radever
