/*
 * Maps time to progress, either by a named ease or along a curve through keys. `Evaluate` splits
 * an ease into family and form and derives each form from `EaseIn`; `Curve::Evaluate` blends two
 * neighbouring keys using the slopes from `SlopeAt`.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

namespace radever {
namespace {

// In the order of the eases' rows. Each family is given by its ease-in; the other two forms are mirror images.
enum class Family { Sine, Quad, Cubic, Back, Elastic, Bounce };
enum class Form { In, Out, InOut };

// Four parabolas that meet at 1. Gravity is the square of Span, so the first reaches 7.5625 /
// 7.5625 = 1 at 1 / 2.75, and the later dips bottom out at 0.75, 0.9375 and 0.984375.
float Bounce(float t) {
  constexpr float Gravity = 7.5625f, Span = 2.75f;
  const auto arc = [t](float middle, float floor) {
    return Gravity * (t - middle / Span) * (t - middle / Span) + floor;
  };
  if (t < 1 / Span) return arc(0, 0);
  if (t < 2 / Span) return arc(1.5f, 0.75f);
  if (t < 2.5f / Span) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

float EaseIn(Family family, float t, float overshoot) {
  switch (family) {
    case Family::Sine: return 1 - std::cos(t * Pi / 2);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    // Negative until t passes overshoot / (overshoot + 1), about 0.63 by default, with a dip of
    // about a tenth.
    case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
    case Family::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / 0.3f);
    case Family::Bounce: return 1 - Bounce(1 - t);
  }
  return t;
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
  if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
  // Relies on the order of the enum: `OutCubic` is 8, so the index is 7, giving family 2 (Cubic)
  // and form 1 (Out).
  const int index = static_cast<int>(ease) - 1;
  const auto family = static_cast<Family>(index / 3);
  const auto form = static_cast<Form>(index % 3);
  if (form == Form::In) return EaseIn(family, t, overshoot);
  if (form == Form::Out) return 1 - EaseIn(family, 1 - t, overshoot);

  // Each half covers half the way, so it needs more overshoot to swing as far.
  overshoot *= 1.525f;
  return t < 0.5f ? EaseIn(family, 2 * t, overshoot) / 2 : 1 - EaseIn(family, 2 - 2 * t, overshoot) / 2;
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;

  // The first key later than `time`. The checks above keep it between 1 and the last index, and
  // `span` is above zero even if keys share a time.
  const size_t next = std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin();
  const Key &from = keys[next - 1], &to = keys[next];
  const float span = to.time - from.time, t = (time - from.time) / span;
  return Lerp(from.value, to.value, t * t * (3 - 2 * t)) +
         span * t * (1 - t) * ((1 - t) * SlopeAt(next - 1) - t * SlopeAt(next));
}

float Curve::SlopeAt(size_t index) const {
  if (index == 0 || index + 1 == keys.size()) return 0;
  const auto slope = [](const Key& a, const Key& b) { return (b.value - a.value) / (b.time - a.time); };
  const float before = slope(keys[index - 1], keys[index]), after = slope(keys[index], keys[index + 1]);
  // The harmonic mean leans to the gentler side, so the curve does not overshoot: slopes 1 and 3
  // give 1.5. A flat or turning key gets 0, which also avoids dividing by zero.
  return before * after > 0 ? 2 / (1 / before + 1 / after) : 0;
}

}  // namespace radever
