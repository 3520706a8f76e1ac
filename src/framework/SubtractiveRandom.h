#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace radever {

/// Knuth's subtractive generator. A seed gives the same numbers on every device, and every level of the tables is
/// dealt from one, so not a single step of it may ever change.
class SubtractiveRandom {
 public:
  constexpr explicit SubtractiveRandom(int seed) {
    const int magnitude = seed == std::numeric_limits<int>::min() ? Modulus : (seed < 0 ? -seed : seed);
    int previous = state[Lag] = SeedConstant - magnitude;
    int next = 1;
    for (std::size_t i = 1; i < Lag; ++i) {
      int& entry = state[21 * i % Lag];
      entry = next;
      next = Subtract(previous, next);
      previous = entry;
    }
    for (int round = 0; round < 4; ++round) {
      for (std::size_t i = 1; i <= Lag; ++i) state[i] = Subtract(state[i], state[1 + (i + 30) % Lag]);
    }
  }

  /// A seed from the device, for numbers that need not repeat: `SubtractiveRandom
  /// random{SubtractiveRandom::FreshSeed()}`.
  static int FreshSeed();

  /// A number from `low` up to, but without, `high`; `low` itself when the two are equal.
  constexpr int Next(int low, int high) {
    const double sample = Draw() * (1.0 / Modulus);
    return static_cast<int>(low + static_cast<std::int64_t>(sample * (static_cast<double>(high) - low)));
  }

  /// A position in a list of `size` elements.
  constexpr std::size_t NextIndex(std::size_t size) {
    return static_cast<std::size_t>(Next(0, static_cast<int>(size)));
  }

 private:
  static constexpr int Modulus = std::numeric_limits<int>::max();
  static constexpr int SeedConstant = 161803398;
  static constexpr std::size_t Lag = 55;

  /// Seeds above the seed constant make this overflow, and the numbers that follow depend on it wrapping.
  static constexpr int Subtract(int a, int b) {
    const auto difference = static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b));
    return difference < 0 ? difference + Modulus : difference;
  }

  constexpr int Draw() {
    inext = inext % Lag + 1;
    inextp = inextp % Lag + 1;
    const int drawn = Subtract(state[inext], state[inextp]);
    return state[inext] = drawn == Modulus ? Modulus - 1 : drawn;
  }

  std::array<int, Lag + 1> state{};
  std::size_t inext = 0;
  std::size_t inextp = 21;
};

}  // namespace radever
