#pragma once

#include "player/data/IPropDataService.h"

namespace radever {

/// Keeps the prop counts in the preference store. A new player has three of each.
class PropDataService : public AbstractService, public IPropDataService {
 public:
  static constexpr auto HintCountKey = "HintCount";
  static constexpr auto ShuffleCountKey = "ShuffleCount";

  void Init() override;

  BindableProperty<int>& Hint() override { return hint; }
  BindableProperty<int>& Shuffle() override { return shuffle; }

 private:
  BindableProperty<int> hint{3};
  BindableProperty<int> shuffle{3};
};

}  // namespace radever
