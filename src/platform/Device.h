#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Gpu.h"

namespace radever::platform {

class Analytics;
class Archives;
class Attribution;
class Clock;
class Entropy;
class Files;
class Gallery;
class Gpu;
class Http;
class Java;
class Notifications;
class Pictures;
class PreferenceStore;
class Reviews;
class Speaker;
class Typesetter;
class Window;

/// Everything that the game needs of the machine it runs on. A port implements this and nothing else.
/// Each facility lives as long as the device and, unless its header says otherwise, is for the main thread.
class Device {
 public:
  virtual ~Device() = default;

  virtual platform::Window& Window() = 0;
  virtual platform::Clock& Clock() = 0;
  virtual platform::Entropy& Entropy() = 0;
  virtual PreferenceStore& Preferences() = 0;
  virtual platform::Files& Files() = 0;
  virtual platform::Http& Http() = 0;
  virtual platform::Archives& Archives() = 0;
  virtual platform::Pictures& Pictures() = 0;
  virtual platform::Speaker& Speaker() = 0;
  virtual platform::Java& Java() = 0;
  virtual platform::Analytics& Analytics() = 0;
  virtual platform::Attribution& Attribution() = 0;
  virtual platform::Reviews& Reviews() = 0;
  virtual platform::Gallery& Gallery() = 0;
  virtual platform::Notifications& Notifications() = 0;
  virtual platform::Typesetter& Typesetter() = 0;
  /// Ask only in order to draw: a device without a display makes its graphics context on the first call.
  virtual platform::Gpu& Gpu() = 0;
  /// True when what is drawn is shown from the first frame on, as on a phone's screen or in a window.
  virtual bool HasDisplay() const = 0;
  /// Adds what the system shows over the game, such as ads, to the screen that has just been drawn, and gives the areas
  /// it drew over.
  virtual std::vector<Gpu::Area> DrawSystemViews() = 0;

  /// Runs slow work on one of a few other threads, where it may use the files and the pictures, so that two pieces of
  /// work may run side by side and end in either order. It is finished before they go.
  virtual void RunInBackground(std::function<void()> work) = 0;

  /// Hands the system back what the game's memory holds free, at a moment when the short pause cannot be seen.
  virtual void ReturnFreeMemory() = 0;
  /// Has the system find the pages of memory that the game has set aside and will soon write, so that the writes then
  /// take no faults; what the memory holds does not change. It takes milliseconds for a few MiB: call it from a
  /// background thread, and keep the memory alive meanwhile. A system that cannot leaves the pages as they are.
  virtual void ReadyPages(std::span<std::uint8_t> memory) = 0;

  /// Every address, id, token and reserved name, as one JSON object.
  virtual const nlohmann::ordered_json& Settings() const = 0;
  /// The text setting of that name; throws when there is none.
  std::string Setting(std::string_view name) const;

  virtual std::string Version() const = 0;
  /// True in the development environment, where the game leaves the phone's services alone.
  virtual bool IsDevelopment() const = 0;
  /// Closes the game as the window's button does: it is paused, and so saved, first.
  virtual void Quit() = 0;
};

}  // namespace radever::platform
