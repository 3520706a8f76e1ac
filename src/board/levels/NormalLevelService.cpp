/*
 * Loads both level counters from the preference store and derives the total of levels won from
 * them. From then on, an assignment to either counter recalculates the total.
 */
#include "board/levels/NormalLevelService.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "framework/prefs/IPrefService.h"

namespace radever {

void NormalLevelService::Init() {
  Load(currentLevel, "CurrentNormalLevel");
  Load(currentHardLevel, "CurrentHardLevel");
  finishedTotalLevel.SetWithoutInvoke(CountFinished());
}

void NormalLevelService::Load(BindableProperty<int>& level, std::string_view key) {
  GetService<IPrefService>().Persist(level, key);
  // Brings a stored value outside the range back into it. This happens before the handler below is
  // registered.
  level.SetWithoutInvoke(std::clamp(level.Value(), 1, HighestStoredLevel));
  level.Register(this, [this] { finishedTotalLevel.SetValue(CountFinished()); });
}

int NormalLevelService::CountFinished() const {
  // Each counter names the next level to play, hence the 2 taken off: counters of 5 and 3 mean 4 +
  // 2 = 6 levels won. The sum is made in 64 bits so that it cannot overflow before it is capped.
  const std::int64_t finished = std::int64_t{currentLevel.Value()} + currentHardLevel.Value() - 2;
  return static_cast<int>(std::min<std::int64_t>(finished, std::numeric_limits<int>::max()));
}

}  // namespace radever
