/*
 * Moves a property from its present value to an end value, one step a frame. Fade and Scale choose
 * the setter and the start value, then hand over to Animate, which asks EaseHelper::Apply for the
 * eased progress at each step.
 */
#include "ui/panels/TaskAnimationExtension.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/CanvasGroup.h"
#include "engine/tween/Ease.h"

namespace radever {
namespace {

// The enum's value is the index, so the array must keep the order of AnimEase: InBack is 4 and
// takes the fifth entry.
Ease CurveOf(AnimEase ease) {
  constexpr std::array curves{Ease::Linear, Ease::InQuad,  Ease::OutQuad,  Ease::InOutQuad,
                              Ease::InBack, Ease::OutBack, Ease::InOutBack};
  const auto index = static_cast<size_t>(ease);
  if (index >= curves.size()) throw std::out_of_range(fmt::format("ease is out of range: {}", static_cast<int>(ease)));
  return curves[index];
}

template <class Target, class Value>
Task<> Animate(Target& target, void (Target::*set)(Value), Value start, Value end, float duration, AnimEase ease,
               CancellationToken token) {
  // With a duration of 1 and frames of 0.25 the setter runs at 0.25, 0.5, 0.75 and 1. A duration
  // of zero skips the loop and sets the end value at once.
  for (float time = 0; time < duration && !token.IsCancellationRequested();) {
    time += Time::Delta();
    (target.*set)(Lerp(start, end, EaseHelper::Apply(time, duration, ease)));
    co_await NextFrame();
  }
  (target.*set)(end);
}

}  // namespace

float EaseHelper::Apply(float time, float duration, AnimEase ease) {
  // Looked up before the early returns, so an undefined ease throws even without a duration.
  const Ease curve = CurveOf(ease);
  if (duration <= 0 || time >= duration) return 1;
  return time < 0 ? 0 : Evaluate(curve, time / duration);
}

Task<> TaskAnimationExtension::Fade(CanvasGroup& target, float targetAlpha, float duration, AnimEase ease,
                                    CancellationToken token) {
  return Animate<DrawGroup, float>(target, &CanvasGroup::SetAlpha, target.Alpha(), targetAlpha, duration, ease,
                                   std::move(token));
}

Task<> TaskAnimationExtension::Scale(Node& target, Vec2 endValue, float duration, AnimEase ease,
                                     CancellationToken token) {
  return Animate<Node, Vec2>(target, &Node::SetScale, target.Scale(), endValue, duration, ease, std::move(token));
}

}  // namespace radever
