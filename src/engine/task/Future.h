#pragma once

#include <future>

#include "engine/task/Wait.h"

namespace radever {

/// Waits for an answer from another thread, which `get` then gives at once. The future must outlive the wait.
template <class T>
Wait WaitUntilReady(const std::future<T>& future) {
  return WaitUntil([&future] { return future.wait_for(0s) == std::future_status::ready; });
}

}  // namespace radever
