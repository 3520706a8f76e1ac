#pragma once

#include <vector>

#include "framework/BindableProperty.h"
#include "framework/GameComponent.h"

namespace radever {

/// Shows its node only while a condition holds. Beside an `ActiveGroup` it leaves the decision to the group.
class ActiveComponent : public GameComponent {
 public:
  /// Takes up the condition; the group calls it for its members, a component on its own when it is created.
  void Init() { isActive = &SetIsActive(); }
  /// The condition, once `Init` has taken it up.
  BindableProperty<bool>& IsActive() const { return *isActive; }

 protected:
  /// The condition that shows or hides the node.
  virtual BindableProperty<bool>& SetIsActive() = 0;
  /// An override calls this last.
  void OnCreate() override;

 private:
  // Owned by this component or by a service, both of which outlive the handlers on it.
  BindableProperty<bool>* isActive = nullptr;
};

/// From a number of finished levels on.
class LevelActiveComponent final : public ActiveComponent {
 public:
  struct Options {
    int activeLevel = 0;
  };
  explicit LevelActiveComponent(Options options) : activeLevel(options.activeLevel) {}

 private:
  BindableProperty<bool>& SetIsActive() override { return isActive; }
  void OnCreate() override;
  void OnLevelChange(int level) { isActive.SetValue(level >= activeLevel); }

  int activeLevel;
  BindableProperty<bool> isActive{false};
};

/// After the tutorial.
class FirstRunActiveComponent final : public ActiveComponent {
  BindableProperty<bool>& SetIsActive() override;
};

/// Until every login reward has been claimed.
class LoginRewardsAllClaimedActiveComponent final : public ActiveComponent {
  BindableProperty<bool>& SetIsActive() override;
};

/// Shows its node only while the conditions of all the `ActiveComponent`s on and below it hold.
class ActiveGroup final : public Component {
  void OnCreate() override;
  void OnActiveChanged();

  std::vector<ActiveComponent*> activeComponents;
};

}  // namespace radever
