/*
 * Turns player actions into events or state changes on the headless device's window, then runs an
 * engine frame so that they can take effect before the caller goes on. Time advances in Frames
 * alone, which the actions reach directly or through Send. Taking a picture runs no frame.
 */
#include "drive/Driver.h"

#include <fstream>
#include <stdexcept>

#include "engine/render/Renderer.h"
#include "engine/toolkit/EventSystem.h"

namespace radever {

using platform::EditKey;
using Kind = platform::WindowEvent::Kind;

void Driver::Frames(int count) {
  // The quit is tested before each frame, so one raised in a frame stops the next.
  for (int frame = 0; frame < count && !HasQuit(); ++frame) {
    const float seconds = device.AwaitFrame();
    if (!watch) {
      engine.Frame(seconds, Engine::Drawing::Never);
      continue;
    }
    watch->BeginFrame();
    const bool drew = engine.Frame(seconds, Engine::Drawing::WhenChanged);
    watch->EndFrame(drew);
    // As the game's own loop does, and outside the watched time: the wait is the driver's.
    if (drew) device.Present();
  }
}

void Driver::Down(Vec2 position) {
  device.Window().Press(position);
  Frames(1);
}

void Driver::Move(Vec2 position) {
  device.Window().Move(position);
  Frames(1);
}

void Driver::Up() {
  device.Window().Release();
  Frames(1);
}

void Driver::Wheel(Vec2 position, float notches) {
  Send({.kind = Kind::Wheel, .position = position, .wheel = notches});
}

void Driver::Back() { Send({.kind = Kind::Back}); }

void Driver::Pause() {
  device.Window().SetPaused(true);
  Frames(1);
}

void Driver::Resume() {
  device.Window().SetPaused(false);
  Frames(1);
}

void Driver::Type(const std::string& text) {
  // Tested before anything is posted, so a refused call leaves no events behind.
  if (!engine.EventSystem().FocusedField()) throw std::runtime_error("No text field has the focus; tap one first");
  // The four events share one frame and must be handled in this order: the old text goes before
  // the new arrives.
  device.Window().Post({.kind = Kind::Edit, .key = EditKey::SelectAll});
  device.Window().Post({.kind = Kind::Edit, .key = EditKey::Backspace});
  device.Window().Post({.kind = Kind::Text, .text = text});
  Send({.kind = Kind::Edit, .key = EditKey::Enter});
}

void Driver::Close() {
  device.Quit();
  while (!HasQuit()) Frames(1);
}

platform::Picture Driver::Capture() { return engine.Renderer().CaptureScreen(); }

void Driver::Shot(const std::filesystem::path& file) {
  const std::string png = device.Pictures().EncodePng(Capture());
  // Flushing inside the test makes a late write error throw here, as a failed open does.
  if (!(std::ofstream(file, std::ios::binary) << png << std::flush)) {
    throw std::runtime_error(fmt::format("Could not write {}", file.string()));
  }
}

void Driver::Send(platform::WindowEvent event) {
  device.Window().Post(std::move(event));
  Frames(1);
}

}  // namespace radever
