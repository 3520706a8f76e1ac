#pragma once

#include <algorithm>
#include <cstdint>

namespace radever {

/// The frame loop's clock, in seconds. Game time obeys the scale and skips long stalls; real time does neither.
class Time {
 public:
  static float Delta() { return state.delta; }
  static float UnscaledDelta() { return state.unscaledDelta; }
  static double Now() { return state.now; }
  static double RealNow() { return state.realNow; }
  static int64_t Frame() { return state.frame; }

  static float Scale() { return state.scale; }
  static void SetScale(float scale) { state.scale = std::max(scale, 0.f); }

  /// For the frame loop.
  static void BeginFrame(double realSeconds) {
    ++state.frame;
    state.realNow += realSeconds;
    state.unscaledDelta = std::min(static_cast<float>(realSeconds), LongestStep);
    state.delta = state.unscaledDelta * state.scale;
    state.now += state.delta;
  }
  /// Time in which the game stood still, in the background or behind an ad.
  static void PassIdle(double realSeconds) { state.realNow += realSeconds; }
  static void Reset() { state = {.scale = 1}; }

 private:
  static constexpr float LongestStep = 0.25f;

  struct State {
    float scale, delta, unscaledDelta;
    double now, realNow;
    int64_t frame;
  };
  static inline State state{.scale = 1};
};

}  // namespace radever
