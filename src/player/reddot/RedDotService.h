#pragma once

#include "framework/reddot/AbstractRedDotManager.h"
#include "player/reddot/IRedDotService.h"

namespace radever {

/// Builds the tree of red dots, and lights the theme dots once the player has settled in.
class RedDotService : public AbstractService, public AbstractRedDotManager, public IRedDotService {
 public:
  static constexpr auto ThemeClickedKey = "RedDot_ThemeClicked";

  void Init() override;
  void Start() override;

  BindableProperty<bool>& ThemeClicked() override { return themeClicked; }

 private:
  void OnLevelsFinished(int count);

  BindableProperty<bool> themeClicked;
};

}  // namespace radever
