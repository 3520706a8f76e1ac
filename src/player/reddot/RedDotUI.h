#pragma once

#include "framework/reddot/AbstractRedDotUI.h"
#include "player/reddot/IRedDotService.h"

namespace radever {

/// Shows its node while one of the game's red dots is lit: `kit::RedDot().With<RedDotUI>(RedDotNames::LoginReward)`.
class RedDotUI final : public AbstractRedDotUI {
 public:
  explicit RedDotUI(std::string name) { redDot = std::move(name); }

 private:
  IRedDotManager& Mgr() override { return GetService<IRedDotService>(); }
};

}  // namespace radever
