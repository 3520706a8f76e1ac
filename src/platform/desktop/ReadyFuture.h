#pragma once

#include <future>
#include <utility>

namespace radever::platform {

/// An answer that takes no waiting.
template <class T>
std::future<T> ReadyFuture(T value) {
  std::promise<T> promise;
  promise.set_value(std::move(value));
  return promise.get_future();
}

}  // namespace radever::platform
