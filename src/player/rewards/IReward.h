#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "framework/locator/ICanGetLocator.h"

namespace radever {

/// Something that the player is given. Whoever pays it out collects it; showing it does not.
class IReward : public virtual ICanGetLocator {
 public:
  /// In the current language.
  virtual std::string Name() const = 0;
  virtual int Count() const { return 1; }
  virtual Sprite Icon() const = 0;
  virtual void OnCollect(int multiply) = 0;
};

using Reward = std::shared_ptr<IReward>;
/// A payout. An empty one is no payout.
using Rewards = std::vector<Reward>;

/// Gives the player each reward once.
inline void Collect(const Rewards& rewards) {
  for (const Reward& reward : rewards) reward->OnCollect(1);
}

}  // namespace radever
