/*
 * Coroutine and sequence helpers on top of tweens: one waits for a tween's end, the other builds a
 * swell-and-return animation.
 */
#include "framework/tween/TweenExtension.h"

#include "engine/scene/Node.h"
#include "platform/Log.h"

namespace radever::TweenExtension {

Task<> WaitForTweenCompletionAsync(Tween tween, CancellationToken token, bool killComplete) {
  if (!tween.IsActive()) {
    Log::Warning("Waiting for a tween that is no longer active");
    co_return;
  }
  const auto ended = [&] { return !tween.IsActive() || tween.IsComplete(); };
  co_await WaitUntil([&] { return ended() || token.IsCancellationRequested(); });
  // A tween that ended by itself by the time the token fired is left alone.
  if (!ended()) tween.Kill(killComplete);
}

Sequence DoPop(Node& node, float popRate, float duration) {
  const Vec2 scale = node.Scale();
  const Sequence pop{node};
  pop.Append(tween::Scale(node, scale * popRate, duration / 2).SetEase(Ease::OutBack))
      .Append(tween::Scale(node, scale, duration / 2).SetEase(Ease::OutBack))
      .OnKill([&node, scale] { node.SetScale(scale); });
  return pop;
}

}  // namespace radever::TweenExtension
