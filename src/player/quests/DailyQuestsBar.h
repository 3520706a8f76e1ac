#pragma once

#include <vector>

#include "player/rewards/IReward.h"
#include "ui/widgets/ProgressBars.h"

namespace radever {

class Button;
class NormalChestAnim;

/// The way through the day's phases, with a chest at the end of each. A tap on a closed chest shows what is in it.
class DailyQuestsBar final : public SimpleProgressBar, public virtual ICanGetLocator {
 public:
  /// At once, with the chests of the earlier phases open.
  void Set(int running);
  /// Moves on to the next phase and opens the chest on the way. It shows the rewards; the caller has paid them.
  Task<> GetRwdsAnim(int next, Rewards rewards);

  /// By phase.
  std::vector<NormalChestAnim*> chests;
  std::vector<Button*> chestBtns;

 private:
  void OnCreate() override;
  void OnChestClick(int chest);
  float Fraction() const { return static_cast<float>(phase) / static_cast<float>(chests.size()); }

  int phase = 0;
};

}  // namespace radever
