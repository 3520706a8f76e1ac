#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace radever {

/// An endless movement of its node that starts afresh from the resting pose whenever it is enabled.
class IdleAnimation : public Component {
 protected:
  /// Puts the node at rest and answers the movement.
  virtual Tween Begin() = 0;

  Vec2 originPos{};
  float originEuler = 0;

 private:
  void OnCreate() final;
  void OnEnable() final { loop = Begin().SetId(this); }
  void OnDisable() final { loop.Kill(); }

  Tween loop;
};

/// Slides evenly to the x of `targetPos` and begins again.
class AutoRoll final : public IdleAnimation {
 public:
  struct Options {
    Vec2 targetPos{};
    float duration = 1;
    float delay = 0;
  };
  explicit AutoRoll(Options options) : options(options) {}

 private:
  Tween Begin() override;

  Options options;
};

/// Sways to an angle and back.
class AutoShake final : public IdleAnimation {
 public:
  struct Options {
    float duration = 4;
    float shakeStrength = 5;  ///< Degrees.
  };
  AutoShake() = default;
  explicit AutoShake(Options options) : options(options) {}

 private:
  Tween Begin() override;

  Options options;
};

/// Hops, and wobbles like jelly on landing.
class JumpIdleAnim final : public IdleAnimation {
  Tween Begin() override;
};

/// Swells and tilts now and then.
class TreasureTourBtnAnim final : public IdleAnimation {
  Tween Begin() override;
};

}  // namespace radever
