/*
 * Holds the level counters as observable properties and hands them out by reference, so callers
 * read, assign and watch the same objects that are persisted.
 */
#pragma once

#include <string_view>

#include "board/levels/INormalLevelService.h"

namespace radever {

/// Keeps the two level counters in the preference store.
class NormalLevelService : public AbstractService, public INormalLevelService {
 public:
  void Init() override;

  BindableProperty<int>& CurrentLevel() override { return currentLevel; }
  BindableProperty<int>& CurrentHardLevel() override { return currentHardLevel; }
  BindableProperty<int>& FinishedTotalLevel() override { return finishedTotalLevel; }

 private:
  void Load(BindableProperty<int>& level, std::string_view key);
  int CountFinished() const;

  BindableProperty<int> currentLevel{1};
  BindableProperty<int> currentHardLevel{1};
  // Derived from the two counters and not stored; an assignment to either of them overwrites it.
  BindableProperty<int> finishedTotalLevel;
};

}  // namespace radever
