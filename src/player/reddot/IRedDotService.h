#pragma once

#include "framework/BindableProperty.h"
#include "framework/locator/IService.h"
#include "framework/reddot/IRedDotManager.h"

namespace radever {

namespace RedDotNames {
inline constexpr auto MainMenuTheme = "MainMenuTheme";
inline constexpr auto InGameSettings = "InGameSettings";
/// Inside `InGameSettings`, which it lights too.
inline constexpr auto InGameSettingsTheme = "InGameSettingsTheme";
inline constexpr auto LoginReward = "LoginReward";
}  // namespace RedDotNames

/// The game's red dots, which point the player to something new.
class IRedDotService : public virtual IRedDotManager, public virtual IService {
 public:
  /// Whether the theme panel has ever been opened; from then on nothing lights its dots. Stored on every assignment.
  virtual BindableProperty<bool>& ThemeClicked() = 0;
};

}  // namespace radever
