#pragma once

namespace radever {

/// The curve along which a list jumps to a row.
enum class TweenType {
  // clang-format off
  immediate, linear, spring,
  easeInQuad, easeOutQuad, easeInOutQuad,
  easeInCubic, easeOutCubic, easeInOutCubic,
  easeInQuart, easeOutQuart, easeInOutQuart,
  easeInQuint, easeOutQuint, easeInOutQuint,
  easeInSine, easeOutSine, easeInOutSine,
  easeInExpo, easeOutExpo, easeInOutExpo,
  easeInCirc, easeOutCirc, easeInOutCirc,
  easeInBounce, easeOutBounce, easeInOutBounce,
  easeInBack, easeOutBack, easeInOutBack,
  easeInElastic, easeOutElastic, easeInOutElastic,
  custom,
  // clang-format on
};

/// The share of the way that a jump has covered at `t` in 0..1. `immediate` and `custom` answer as `linear` does.
float JumpProgress(TweenType type, float t);

}  // namespace radever
