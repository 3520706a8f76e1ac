#pragma once

#include <cstdint>

namespace radever::platform {

/// Where every random generator gets its seed, so that a run with a fixed source repeats exactly.
class Entropy {
 public:
  virtual ~Entropy() = default;

  /// A fresh seed on every call.
  virtual std::uint32_t NextSeed() = 0;
};

}  // namespace radever::platform
