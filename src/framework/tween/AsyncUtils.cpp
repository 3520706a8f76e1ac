/*
 * Waits for the tweens playing under some ids, and looks again on each pass to catch those started
 * meanwhile, until none is found.
 */
#include "framework/tween/AsyncUtils.h"

namespace radever::AsyncUtils {

Task<> WaitForAnimationDone(int times, std::vector<TweenKey> ids) {
  std::vector<Tween> playing;
  for (int pass = 0; pass < times; ++pass) {
    playing.clear();
    for (const TweenKey& id : ids) std::ranges::copy(tween::Playing(id), std::back_inserter(playing));
    if (playing.empty()) co_return;
    for (const Tween& each : playing) co_await each;
  }
}

}  // namespace radever::AsyncUtils
