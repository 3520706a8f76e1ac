#pragma once

#include <filesystem>
#include <string>

#include "drive/GameState.h"
#include "engine/Engine.h"
#include "platform/desktop/HeadlessDevice.h"

namespace radever {

/// Plays the player to an engine on a device without a display, at a fixed sixtieth of a second a frame, drawing only
/// for a shot. Positions are the engine's: pixels from the bottom left. Each action runs one frame.
class Driver {
 public:
  /// Told of every frame, for a measurement.
  class FrameWatch {
   public:
    virtual ~FrameWatch() = default;
    /// Once the frame's time has passed, as the engine's work begins.
    virtual void BeginFrame() = 0;
    virtual void EndFrame(bool drew) = 0;
  };

  Driver(platform::HeadlessDevice& device, Engine& engine) : device(device), engine(engine) {}

  /// While a watch is set, frames draw what changed, as the game's own loop does; null stops watching.
  void Watch(FrameWatch* frameWatch) { watch = frameWatch; }

  platform::HeadlessDevice& Device() const { return device; }
  bool HasQuit() const { return engine.HasQuit(); }

  /// Stops early when the game quits.
  void Frames(int count);

  void Down(Vec2 position);
  void Move(Vec2 position);
  void Up();
  void Wheel(Vec2 position, float notches);
  void Back();
  void Pause();
  void Resume();
  /// Replaces the focused field's text and ends the edit. Throws when no field has the focus.
  void Type(const std::string& text);
  /// Closes the game as the window's button does.
  void Close();

  platform::Picture Capture();
  /// Writes Capture to a PNG file.
  void Shot(const std::filesystem::path& file);

 private:
  void Send(platform::WindowEvent event);

  platform::HeadlessDevice& device;
  Engine& engine;
  FrameWatch* watch = nullptr;
};

}  // namespace radever
