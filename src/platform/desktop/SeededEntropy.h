#pragma once

#include <cstdint>
#include <random>

#include "platform/Entropy.h"

namespace radever::platform {

/// Seeds that all follow from one.
class SeededEntropy final : public Entropy {
 public:
  explicit SeededEntropy(std::uint32_t seed) : generator(seed) {}

  std::uint32_t NextSeed() override { return static_cast<std::uint32_t>(generator()); }

 private:
  std::mt19937 generator;
};

}  // namespace radever::platform
