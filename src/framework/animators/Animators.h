#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// Decorations that move by themselves, on game time, for as long as they are enabled.
namespace radever {

class Drawable;

/// Bobs to and fro along a direction, over a distance of 2 × power / speed.
class AutoDiper : public Component {
 public:
  struct Options {
    Vec2 direction{0, 1};
    float speed = 1;  ///< Radians a second.
    float power = 1;
  };

  explicit AutoDiper(Options options) : options(options) {}

 private:
  void OnCreate() override;
  void OnUpdate() override;

  Options options;
  double initTime = 0;
};

/// Swings between two angles.
class AutoPendulum : public Component {
 public:
  struct Options {
    float from = 0;  ///< Degrees.
    float to = 0;
    float duration = 1;  ///< Of one way.
  };

  explicit AutoPendulum(Options options) : options(options) {}

 private:
  void OnUpdate() override;

  Options options;
};

/// Turns evenly, starting upright each time it is enabled.
class AutoRotator : public Component {
 public:
  struct Options {
    float speed = 1;  ///< Turns a second.
    bool clockwise = true;
  };

  explicit AutoRotator(Options options) : options(options) {}

 private:
  void OnEnable() override;
  void OnUpdate() override;

  Options options;
};

/// Lets the image or the sprite renderer on its node grow fainter and brighter.
class AutoTwinkle : public Component {
 public:
  struct Options {
    float speed = 1;  ///< Radians a second.
    Vec2 alphaRange{0.5f, 1};
    float offsetTime = 0;
  };

  explicit AutoTwinkle(Options options) : options(options) {}

 private:
  void OnCreate() override;
  void OnUpdate() override;

  Options options;
  Drawable* drawable = nullptr;
};

}  // namespace radever
