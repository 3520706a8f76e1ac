#pragma once

#include "framework/reddot/AbstractRedDotUI.h"
#include "player/reddot/IRedDotService.h"
#include "ui/kit/Pictures.h"

namespace radever {

/// Shows its node while one of the game's red dots is lit.
class RedDotUI final : public AbstractRedDotUI {
 public:
  explicit RedDotUI(std::string name) { redDot = std::move(name); }

 private:
  IRedDotManager& Mgr() override { return GetService<IRedDotService>(); }
};

/// The dot of one of the `RedDotNames`, on the rim of the disc whose child it is.
inline Draft RedDotLayout(std::string name) { return kit::RedDot().With<RedDotUI>(std::move(name)); }

}  // namespace radever
