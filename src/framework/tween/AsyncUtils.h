#pragma once

#include <vector>

#include "engine/task/Task.h"
#include "engine/tween/Tween.h"

namespace radever::AsyncUtils {

/// Waits for the playing tweens that have one of the ids or targets, then looks again for any that began meanwhile,
/// `times` in all. Paused tweens are not waited for.
Task<> WaitForAnimationDone(int times, std::vector<TweenKey> ids);

template <std::convertible_to<TweenKey>... Ids>
Task<> WaitForAnimationDone(int times, Ids&&... ids) {
  return WaitForAnimationDone(times, std::vector<TweenKey>{TweenKey(ids)...});
}

}  // namespace radever::AsyncUtils
