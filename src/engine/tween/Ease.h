#pragma once

#include <initializer_list>
#include <vector>

namespace radever {

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

inline constexpr float DefaultOvershoot = 1.70158f;

/// The progress at time `t`, both from 0 to 1. The overshoot shapes the back eases only.
float Evaluate(Ease ease, float t, float overshoot = DefaultOvershoot);

/// A smooth line through keys in order of time, level at its ends and turning points and never beyond them.
class Curve {
 public:
  struct Key {
    float time, value;
  };

  Curve() = default;
  Curve(std::initializer_list<Key> keys) : keys(keys) {}

  bool IsEmpty() const { return keys.empty(); }
  float Evaluate(float time) const;

 private:
  float SlopeAt(size_t index) const;

  std::vector<Key> keys;
};

}  // namespace radever
