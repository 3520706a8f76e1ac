/*
 * Brings a screen's parts in: Init sets each listed part to zero, and Play returns one sequence
 * that takes them to one at their own delays. Init must run first, or the parts are visible before
 * their turn.
 */
#include "player/rewards/LazySequence.h"

#include "engine/scene/Node.h"
#include "engine/toolkit/CanvasGroup.h"
#include "engine/toolkit/UiTweens.h"

namespace radever {

void LazySequence::Init() {
  for (const FadeData& fade : fadeDatas) fade.cg->SetAlpha(0);
  for (const ScaleData& scale : scaleDatas) scale.rt->SetScale(0);
}

Sequence LazySequence::Play() {
  const Sequence sequence{*this};
  sequence.SetId(*this);
  for (const auto& [cg, delay, duration] : fadeDatas) sequence.Insert(delay, tween::Fade(*cg, 1, duration));
  for (const auto& [rt, delay, duration] : scaleDatas) {
    sequence.Insert(delay, tween::Scale(*rt, 1, duration).SetEase(Ease::OutBack));
  }
  return sequence;
}

}  // namespace radever
