#pragma once

#include <cstdint>
#include <memory>

#include "platform/Pictures.h"
#include "platform/desktop/BufferNames.h"
#include "platform/desktop/DesktopWindow.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;

namespace radever::platform {

/// The window on the desktop, with a current OpenGL ES 3 context. The left button or a finger is the touch, Escape is
/// the back key, minimising pauses, and the signals that ask a program to end close it as its button does.
class SdlWindow final : public DesktopWindow {
 public:
  /// Without a size it is as tall as suits the display. Throws when there is no display or no OpenGL ES 3.
  explicit SdlWindow(std::optional<glm::ivec2> size);
  ~SdlWindow() override;

  /// Sleeps until the next frame is due, or while paused until something happens, and gathers the events.
  /// Gives the seconds that the frame stands for.
  float AwaitFrame();
  void Present();
  /// Whether what was drawn into the window before a `Present` is still there after it.
  bool KeepsPictures() const { return keepsPictures; }
  /// Where it keeps its pictures, names the buffer that drawing would go to now; the name changes whenever that may be
  /// a new buffer, which holds no picture. It asks the display.
  std::uint64_t BufferName();
  void SetIcon(Picture icon);

  glm::ivec2 Size() const override { return pixels; }
  ScreenArea SafeArea() const override { return {.size = pixels}; }
  void SetTargetFrameRate(int framesPerSecond) override;
  void StartTextInput(ScreenArea field) override;
  void StopTextInput() override;
  void SetClipboard(std::string_view text) override;
  void OpenUrl(std::string_view url) override;
  void Rumble(std::chrono::milliseconds time) override;

 private:
  using Stopwatch = std::chrono::steady_clock;
  struct Handles;

  /// Opens the window with its context current, or leaves the context empty and says why in SDL's error.
  bool OpenWithContext(glm::ivec2 points);
  void GatherEvents();
  void Handle(const SDL_Event& event);
  void HandleWindow(const SDL_WindowEvent& event);
  void HandleKey(const SDL_KeyboardEvent& event);
  void Measure();
  glm::vec2 ToPixels(int x, int y) const;

  std::unique_ptr<Handles> handles;
  bool keepsPictures = false;
  BufferNames bufferNames;
  glm::ivec2 pixels{1};
  glm::vec2 pixelsPerPoint{1};
  Stopwatch::duration framePeriod{};
  Stopwatch::time_point lastFrame = Stopwatch::now();
  Stopwatch::time_point nextFrame = lastFrame;
};

}  // namespace radever::platform
