#pragma once

#include "player/rewards/IRwdService.h"

namespace radever {

/// Fills the chests and words the congratulations.
class RwdService : public AbstractService, public IRwdService {
 public:
  std::string CongratsText(float multiply, const Rewards& rewards) const override;
  Reward GetNormalChestRwd() const override { return RandomPropRwd(1); }
  Reward GetDailyChestRwd(ChestType type) const override;

 private:
  static Reward RandomPropRwd(int count);
};

}  // namespace radever
