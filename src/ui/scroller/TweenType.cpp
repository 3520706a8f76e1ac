/*
 * Turns the elapsed share of a jump into the share of the way covered. JumpProgress clamps the
 * time, answers spring and the plain types on its own, and derives the in, out and in-out types of
 * each family from ease-in curves.
 */
#include "ui/scroller/TweenType.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/Math.h"

namespace radever {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

float Spring(float t) {
  const float wobble = std::pow(1 - t, 2.2f) * std::sin(pi * t * (0.2f + 2.5f * t * t * t));
  return (t + wobble) * (1 + 1.2f * (1 - t));
}

float BounceOut(float t) {
  const auto arc = [t](float peak, float height) { return 7.5625f * (t - peak / 2.75f) * (t - peak / 2.75f) + height; };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

float Back(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

float Elastic(float t) {
  constexpr float period = 0.3f;
  // At 0 the formula below would give about -0.0005, so the start is pinned to 0.
  if (Approximately(1 - t, 1)) return 0;
  return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - period / 4) * 2 * pi / period);
}

/// Three neighbouring types: a curve, its mirror image, and the two joined in the middle.
struct Family {
  using Curve = float (*)(float);
  Curve in;
  Curve half = in;
};

// Kept in the order of the enum's triples from easeInQuad on, because JumpProgress finds a family
// by position.
constexpr std::array families{
    Family{[](float t) { return t * t; }},
    Family{[](float t) { return t * t * t; }},
    Family{[](float t) { return t * t * t * t; }},
    Family{[](float t) { return t * t * t * t * t; }},
    Family{[](float t) { return 1 - std::cos(t * pi / 2); }},
    Family{[](float t) { return std::exp2(10 * (t - 1)); }},
    Family{[](float t) { return 1 - std::sqrt(1 - t * t); }},
    Family{[](float t) { return 1 - BounceOut(1 - t); }},
    Family{[](float t) { return Back(t, 1.70158f); }, [](float t) { return Back(t, 2.5949094f); }},
    Family{Elastic},
};

}  // namespace

float JumpProgress(TweenType type, float t) {
  t = std::clamp(t, 0.f, 1.f);
  if (type == TweenType::spring) return Spring(t);
  if (type < TweenType::easeInQuad || type > TweenType::easeInOutElastic) return t;

  // easeOutCubic is 4 past easeInQuad: 4 / 3 picks the second family, and 4 % 3 = 1 mirrors its
  // curve.
  const int index = static_cast<int>(type) - static_cast<int>(TweenType::easeInQuad);
  const Family& family = families[index / 3];
  if (index % 3 == 0) return family.in(t);
  if (index % 3 == 1) return 1 - family.in(1 - t);
  // Each half runs at double speed and half height: for quad, 0.25 gives 0.5 * 0.5 / 2 = 0.125,
  // and 0.75 gives 0.875.
  return t < 0.5f ? family.half(2 * t) / 2 : 1 - family.half(2 - 2 * t) / 2;
}

}  // namespace radever
