#pragma once

#include "engine/Engine.h"

namespace radever {

/// The whole game on one device. Constructing it starts the game; destroying it leaves nothing behind, so that the
/// game can be started again in the same process. Whoever owns it runs the engine's frames.
class App {
 public:
  explicit App(platform::Device& device);
  ~App();

  radever::Engine& Engine() { return engine; }

 private:
  void TakeDown();

  radever::Engine engine;
};

}  // namespace radever
