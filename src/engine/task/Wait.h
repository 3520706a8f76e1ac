#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "engine/task/CancellationToken.h"

namespace radever {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

/// Something to `co_await` that the frame loop looks at once a frame. Its time runs from when it is made, and it throws
/// `Cancelled` when its token fires. A condition is never asked after the waiting coroutine's owner is gone.
struct [[nodiscard]] Wait {
  int64_t frame = 0;
  double gameTime = 0;
  double realTime = 0;
  std::function<bool()> condition;
  CancellationToken token;

  bool IsOver() const;
};

Wait NextFrame(CancellationToken token = {});
/// In game time: `co_await Delay(200ms)`, `co_await Delay(Seconds{duration})`. Lasts at least a frame.
Wait Delay(Seconds duration, CancellationToken token = {});
Wait RealDelay(Seconds duration, CancellationToken token = {});
/// Does not wait at all when the condition already holds.
Wait WaitUntil(std::function<bool()> condition, CancellationToken token = {});

}  // namespace radever
