#pragma once

#include "events/daily/ChestType.h"
#include "framework/locator/IService.h"
#include "player/rewards/IReward.h"

namespace radever {

/// What is in the chests, and what the reward pop-up says about a payout.
class IRwdService : public virtual IService {
 public:
  /// Names one or two rewards with their counts multiplied; empty for more, and for a tour medal.
  virtual std::string CongratsText(float multiply, const Rewards& rewards) const = 0;
  /// One random prop.
  virtual Reward GetNormalChestRwd() const = 0;
  virtual Reward GetDailyChestRwd(ChestType type) const = 0;
};

}  // namespace radever
