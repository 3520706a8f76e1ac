/*
 * Stands in for a real window with plain state: what the game asks of the system is stored in
 * public fields for a script to read, and a resize stores the new measures and posts an event.
 */
#pragma once

#include <vector>

#include "platform/desktop/DesktopWindow.h"

namespace radever::platform {

/// A screen that nobody sees. A script plays the player, and can read what the game asked of the system.
class HeadlessWindow final : public DesktopWindow {
 public:
  explicit HeadlessWindow(glm::ivec2 size) : size(size), safeArea{.size = size} {}

  void Resize(glm::ivec2 newSize) { Resize(newSize, {.size = newSize}); }
  void Resize(glm::ivec2 newSize, ScreenArea newSafeArea) {
    size = newSize;
    safeArea = newSafeArea;
    // Posted after both members are set, so that whoever handles the redraw reads the new size and
    // safe area together.
    Post({.kind = WindowEvent::Kind::Redraw});
  }

  glm::ivec2 Size() const override { return size; }
  ScreenArea SafeArea() const override { return safeArea; }
  // Only noted down; HeadlessDevice::AwaitFrame passes a sixtieth of a second whatever is asked
  // for here.
  void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
  void StartTextInput(ScreenArea) override { takesText = true; }
  void StopTextInput() override { takesText = false; }
  void SetClipboard(std::string_view text) override { clipboard = text; }
  void OpenUrl(std::string_view url) override { openedUrls.emplace_back(url); }
  void Rumble(std::chrono::milliseconds time) override { rumbles.push_back(time); }

  int targetFrameRate = 0;
  bool takesText = false;
  std::string clipboard;
  std::vector<std::string> openedUrls;
  std::vector<std::chrono::milliseconds> rumbles;

 private:
  glm::ivec2 size;
  ScreenArea safeArea;
};

}  // namespace radever::platform
