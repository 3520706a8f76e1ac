#pragma once

#include <algorithm>

#include "services/counter/IForEventService.h"

namespace radever {

/// Only holds the counts: `ForEventController` advances them, and saved games carry them.
class ForEventService final : public AbstractService, public IForEventService {
 public:
  float Time() const override { return time; }
  void SetTime(float seconds) override { time = std::clamp<float>(seconds, 0, Limit); }
  int Step() const override { return step; }
  void SetStep(int moves) override { step = std::clamp(moves, -Limit, Limit); }

 private:
  // Keeps an absurd number from a saved game from overflowing later.
  static constexpr int Limit = 1 << 30;

  float time = 0;
  int step = 0;
};

}  // namespace radever
