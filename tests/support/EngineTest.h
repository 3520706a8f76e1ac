#pragma once

#include "engine/scene/Scene.h"
#include "support/DrivenTest.h"

namespace radever {

/// A running engine with an empty scene and no services. A global locator that the test installs is taken down with it.
class EngineTest : public DrivenTest {
 protected:
  EngineTest() { Attach(engine); }
  ~EngineTest() override;

 private:
  /// Outlives the engine, so that what the engine's end reports is counted too.
  struct Detacher {
    EngineTest& test;
    ~Detacher() { test.Detach(); }
  } detacher{*this};

 public:
  platform::HeadlessDevice& device = Device();
  Engine engine{device};
};

}  // namespace radever
