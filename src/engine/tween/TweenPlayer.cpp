/*
 * Advances the registered tweens by the frame's time, then drops those that have ended or moved
 * into a sequence. Creating a player makes it the current one that tweens register with, and
 * destroying it leaves none.
 */
#include "engine/tween/TweenPlayer.h"

#include <stdexcept>

#include "engine/core/Failures.h"
#include "engine/core/Time.h"
#include "engine/tween/Playable.h"

namespace radever {
namespace {
TweenPlayer* current = nullptr;
}

TweenPlayer::TweenPlayer() { current = this; }
TweenPlayer::~TweenPlayer() { current = nullptr; }

TweenPlayer& TweenPlayer::Current() {
  if (!current) throw std::logic_error("A tween was used while no engine runs; create the Engine first");
  return *current;
}

void TweenPlayer::Update() {
  // By index and up to the present end: what a callback starts begins next frame.
  for (size_t i = 0, count = playables.size(); i < count; ++i) {
    // Refers to the Playable itself, not to its slot, so it stays valid when a callback's Add
    // reallocates the vector.
    Playable& playable = *playables[i];
    if (playable.nested || playable.paused || !playable.IsActive()) continue;
    try {
      playable.Advance(playable.unscaled ? Time::UnscaledDelta() : Time::Delta());
    } catch (...) {
      Failures::Report("A tween", std::current_exception());
      // A throwing tween is ended so that it cannot fail again each frame; the others still
      // advance.
      playable.Kill();
    }
  }
  std::erase_if(playables, [](const auto& playable) { return playable->nested || !playable->IsActive(); });
}

}  // namespace radever
