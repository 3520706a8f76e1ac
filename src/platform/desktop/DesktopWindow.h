#pragma once

#include <chrono>
#include <deque>
#include <mutex>
#include <vector>

#include "platform/Window.h"

namespace radever::platform {

/// What the real and the headless window share: it is told what the player does, in any order and from any thread,
/// and queues the orderly events that Window promises.
class DesktopWindow : public Window {
 public:
  void Press(glm::vec2 position);
  void Move(glm::vec2 position);
  /// Lets go where the pointer last was.
  void Release();
  void SetFocused(bool focused);
  /// Leaving also takes the focus away, and returning brings it back, in the order of a phone.
  void SetPaused(bool paused);
  /// While something of the system's covers the window, the game is paused and the player's input goes to the cover.
  void SetCovered(bool covered);
  std::vector<WindowEvent> TakeCoverEvents();
  /// Pauses first, so that the running game is saved.
  void RequestQuit();
  /// For the events that carry no state: the wheel, keys, text and redraws.
  void Post(WindowEvent event);

  /// By the player; a cover does not count.
  bool IsPaused() const;
  bool IsCovered() const;
  bool HasEvents() const;

  virtual void Rumble(std::chrono::milliseconds time) = 0;

  std::optional<WindowEvent> NextEvent() final;

 private:
  void ReportAbsence();

  mutable std::recursive_mutex mutex;
  std::deque<WindowEvent> events;
  std::vector<WindowEvent> coverEvents;
  glm::vec2 pointer{};
  bool pressed = false;
  bool focused = true;
  bool paused = false;
  bool covered = false;
  /// Whether the game has been told to pause.
  bool away = false;
  bool quitting = false;
};

}  // namespace radever::platform
