#pragma once

#include <filesystem>

#include "engine/Engine.h"
#include "platform/desktop/HeadlessDevice.h"

/// The game's engine on the desktop without a display, with a data folder of its own that goes with it. Made on first
/// use and kept for the whole run, as the game keeps them; readers of dates and texts ask the engine for the device.
class Machine {
 public:
  static radever::platform::HeadlessDevice& Device();

 private:
  struct Folder {
    Folder();
    ~Folder();
    std::filesystem::path path;
  };

  Machine() = default;

  Folder folder;
  radever::platform::HeadlessDevice device{{.dataDir = folder.path}};
  radever::Engine engine{device};
};
