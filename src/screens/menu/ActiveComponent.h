#pragma once

#include <vector>

#include "framework/BindableProperty.h"
#include "framework/GameComponent.h"

namespace radever {

/// Shows its node only while a condition holds. Beside an `ActiveGroup` it leaves the decision to the group.
class ActiveComponent : public GameComponent {
 public:
  virtual BindableProperty<bool>& IsActive() = 0;

 protected:
  /// An override calls this last.
  void OnCreate() override;
};

/// From a number of finished levels on.
class LevelActiveComponent final : public ActiveComponent {
 public:
  struct Options {
    int activeLevel = 0;
  };
  explicit LevelActiveComponent(Options options) : activeLevel(options.activeLevel) {}

  BindableProperty<bool>& IsActive() override { return isActive; }

 private:
  void OnCreate() override;
  void OnLevelChange(int level) { isActive.SetValue(level >= activeLevel); }

  int activeLevel;
  BindableProperty<bool> isActive{false};
};

/// After the tutorial.
class FirstRunActiveComponent final : public ActiveComponent {
 public:
  BindableProperty<bool>& IsActive() override;
};

/// Until every login reward has been claimed.
class LoginRewardsAllClaimedActiveComponent final : public ActiveComponent {
 public:
  BindableProperty<bool>& IsActive() override;
};

/// Shows its node only while the conditions of all the `ActiveComponent`s on and below it hold.
class ActiveGroup final : public Component {
  void OnCreate() override;
  void OnActiveChanged();

  std::vector<ActiveComponent*> activeComponents;
};

}  // namespace radever
