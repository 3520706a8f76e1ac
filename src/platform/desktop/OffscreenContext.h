#pragma once

#include <cstdint>
#include <glm/vec2.hpp>

namespace radever::platform {

/// An OpenGL ES 3 context that needs no display; its screen is a buffer in memory.
class OffscreenContext {
 public:
  /// Throws when there is no driver.
  OffscreenContext();
  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

  /// Makes the context current, on a screen of that size.
  void Activate(glm::ivec2 screenSize);
  /// Gives the screen a new buffer of its size, which holds no picture, as a window's driver does when the window
  /// changes its size.
  void MakeScreenAnew();
  /// Names the screen's buffer: each buffer made has a name of its own.
  std::uint64_t BufferName() const { return buffersMade; }
  /// Waits until the driver has drawn everything asked of it, as a window's swap does before it shows a frame.
  /// Without that wait the driver's threads fall behind, and what it keeps for the frames still to draw piles up.
  void Present();

 private:
  void MakeScreen(glm::ivec2 screenSize);

  // EGL's handles, which are all plain pointers.
  void* display = nullptr;
  void* config = nullptr;
  void* context = nullptr;
  void* surface = nullptr;
  glm::ivec2 size{};
  std::uint64_t buffersMade = 0;
};

}  // namespace radever::platform
