/*
 * Turns loose reports about pointer, focus, pause and cover into one consistent queue that
 * NextEvent empties from the front. Post is the only way in, and it diverts input to a separate
 * list while the window is covered. The public methods call one another with the lock held, which
 * is why the mutex is recursive.
 */
#include "platform/desktop/DesktopWindow.h"

#include <utility>

namespace radever::platform {

namespace {

using Kind = WindowEvent::Kind;

// Moves and releases are left out because none arise under a cover: SetCovered lets go of the
// pointer first, and a press on the cover never sets `pressed`.
bool IsInput(Kind kind) {
  return kind == Kind::PointerDown || kind == Kind::Wheel || kind == Kind::Back || kind == Kind::Text ||
         kind == Kind::Edit;
}

}  // namespace

void DesktopWindow::Press(glm::vec2 position) {
  const std::scoped_lock lock(mutex);
  if (covered) return Post({.kind = Kind::PointerDown, .position = position});
  if (std::exchange(pressed, true)) return Move(position);
  pointer = position;
  Post({.kind = Kind::PointerDown, .position = position});
}

void DesktopWindow::Move(glm::vec2 position) {
  const std::scoped_lock lock(mutex);
  if (!pressed || position == pointer) return;
  // Release reports this position. Press at (3, 4), then moves to (5, 6) and (7, 8), leave a down
  // at (3, 4) and one move to (7, 8); the up follows at (7, 8).
  pointer = position;
  // A mouse reports many times a frame, and only the last report matters.
  if (!events.empty() && events.back().kind == Kind::PointerMove) events.pop_back();
  Post({.kind = Kind::PointerMove, .position = position});
}

void DesktopWindow::Release() {
  const std::scoped_lock lock(mutex);
  if (std::exchange(pressed, false)) Post({.kind = Kind::PointerUp, .position = pointer});
}

void DesktopWindow::SetFocused(bool focus) {
  const std::scoped_lock lock(mutex);
  if (away || std::exchange(focused, focus) == focus) return;
  Post({.kind = focus ? Kind::FocusGained : Kind::FocusLost});
}

void DesktopWindow::SetPaused(bool pause) {
  const std::scoped_lock lock(mutex);
  paused = pause;
  ReportAbsence();
}

void DesktopWindow::SetCovered(bool cover) {
  const std::scoped_lock lock(mutex);
  if (covered == cover) return;
  Release();
  coverEvents.clear();
  covered = cover;
  ReportAbsence();
}

std::vector<WindowEvent> DesktopWindow::TakeCoverEvents() {
  const std::scoped_lock lock(mutex);
  return std::exchange(coverEvents, {});
}

void DesktopWindow::ReportAbsence() {
  const bool leaving = paused || covered;
  if (away == leaving) return;
  // SetFocused does nothing while `away` is set, so the focus must go before the flag rises and
  // come back after it falls.
  if (leaving) SetFocused(false);
  away = leaving;
  Post({.kind = leaving ? Kind::Pause : Kind::Resume});
  if (!leaving) SetFocused(true);
}

void DesktopWindow::RequestQuit() {
  const std::scoped_lock lock(mutex);
  SetPaused(true);
  Post({.kind = Kind::Quit});
  // Set only after Quit is queued, since Post drops whatever comes to the game's queue later.
  quitting = true;
}

void DesktopWindow::Post(WindowEvent event) {
  const std::scoped_lock lock(mutex);
  if (covered && IsInput(event.kind)) return coverEvents.push_back(std::move(event));
  if (!quitting) events.push_back(std::move(event));
}

bool DesktopWindow::IsPaused() const {
  const std::scoped_lock lock(mutex);
  return paused;
}

bool DesktopWindow::IsCovered() const {
  const std::scoped_lock lock(mutex);
  return covered;
}

bool DesktopWindow::HasEvents() const {
  const std::scoped_lock lock(mutex);
  return !events.empty();
}

std::optional<WindowEvent> DesktopWindow::NextEvent() {
  const std::scoped_lock lock(mutex);
  if (events.empty()) return std::nullopt;
  WindowEvent event = std::move(events.front());
  events.pop_front();
  return event;
}

}  // namespace radever::platform
