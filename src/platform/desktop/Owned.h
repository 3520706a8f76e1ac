#pragma once

#include <memory>

namespace radever::platform {

template <auto Release>
struct Releaser {
  void operator()(auto* handle) const { Release(handle); }
};

/// Owns a handle of a C library and gives it back to the library's own function.
template <typename Handle, auto Release>
using Owned = std::unique_ptr<Handle, Releaser<Release>>;

}  // namespace radever::platform
