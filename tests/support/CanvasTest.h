#pragma once

#include "engine/toolkit/Canvas.h"
#include "support/EngineTest.h"

namespace radever {

/// An engine with a canvas over the screen, on which one unit is one pixel.
class CanvasTest : public EngineTest {
 protected:
  static constexpr Vec2 Middle{540, 960};

  Node& Show(const Draft& draft) { return Instantiate(draft, &canvas); }

  Node& canvas = Instantiate(Draft{"Canvas"}.With<Canvas>());
};

}  // namespace radever
