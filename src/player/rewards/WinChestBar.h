#pragma once

#include <string>

#include "engine/scene/Draft.h"
#include "player/rewards/IReward.h"
#include "ui/widgets/ProgressBars.h"

namespace radever {

class ChestAnim;
class Text;
enum class RewardAdWhere;

/// A result screen's progress towards a chest. It shows the rewards; the screen has already paid them.
class WinChestBar : public SimpleProgressBar, public virtual ICanGetLocator {
 public:
  struct Step {
    std::string desc;
    int from = 0;
    int to = 0;
    int maxProgress = 1;
    bool canDouble = false;
    /// Added to both numbers of the progress text.
    int offsetForText = 0;
    RewardAdWhere doubleAdWhere{};
    Ref<ChestAnim> chest;
    /// Without any, a full bar opens nothing.
    Rewards rwds;
  };

  void Init(Step next);
  /// Takes the step. If that fills the bar the chest opens, and this lasts until the reward pop-up has been closed.
  Task<> OnShow();

  Text* txtDesc = nullptr;
  Text* txtProgress = nullptr;

 private:
  float FractionAt(int progress) const;
  void ShowProgressText(int progress);
  Task<> ShowRewards() const;

  Step step;
};

/// The bar with its description below and the chests (of which a screen shows one) at its right end; 860 × 260.
Draft WinChestBarLayout(const std::vector<Draft>& chests);

}  // namespace radever
