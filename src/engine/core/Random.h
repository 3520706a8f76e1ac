#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace radever {

/// A small uniform generator that gives the same numbers for the same seed on every platform.
class Random {
 public:
  explicit Random(uint64_t seed = 0) : state(seed) {}

  /// The game's generator, which the engine seeds from the device.
  static Random& Shared() {
    static Random shared;
    return shared;
  }

  uint64_t Next() {
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
  }

  /// From 0 up to, not including, 1.
  float Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }
  float Range(float min, float max) { return min + (max - min) * Value(); }
  /// From `min` up to, not including, `end`; `min` when there is no such number.
  int Range(int min, int end) {
    if (end <= min) return min;
    return static_cast<int>(min + static_cast<int64_t>(Next() % static_cast<uint64_t>(int64_t{end} - min)));
  }

  template <class Items>
  auto& Pick(Items& items) {
    return items[Range(0, static_cast<int>(std::size(items)))];
  }
  template <class Items>
  void Shuffle(Items& items) {
    for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) std::swap(items[i], items[Range(0, i + 1)]);
  }

 private:
  uint64_t state;
};

}  // namespace radever
