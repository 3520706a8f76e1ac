/*
 * Turns a player's gestures and waits into frames on a headless device, and checks at the end of a
 * test that the failures reported match those announced. Gestures go through the one Driver, which
 * exists only between Attach and Detach, while questions about buttons and texts read GameState
 * directly. Detach adds the failure count to the test's own tally, which the destructor then
 * compares.
 */
#include "support/DrivenTest.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Failures.h"

namespace radever {
namespace {

int FramesIn(double seconds) {
  return static_cast<int>(std::lround(seconds * platform::HeadlessDevice::FramesPerSecond));
}

}  // namespace

// The derived fixtures have detached by now, so the tally already includes what the last engine
// reported as it ended.
DrivenTest::~DrivenTest() {
  EXPECT_EQ(reportedFailures, expectedFailures) << "See the errors in the log below";
  if (!HasFailure()) return;
  for (const auto& [level, message] : log.Lines()) {
    fmt::print("{:>7} | {}\n", level == Log::Level::Error ? "error" : "log", message);
  }
}

platform::HeadlessDevice& DrivenTest::Device() { return device ? *device : device.emplace(options); }

void DrivenTest::Seconds(double seconds) { Frames(FramesIn(seconds)); }

bool DrivenTest::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
  // The condition is checked before the first frame and again after the last, so a limit of 0
  // seconds still gives one check and runs no frame.
  for (int framesLeft = FramesIn(maxSeconds); !condition(); --framesLeft) {
    if (framesLeft == 0) return false;
    Frames();
  }
  return true;
}

void DrivenTest::Tap(Vec2 position) {
  Down(position);
  Up();
}

void DrivenTest::Tap(std::string_view button) {
  if (!RunUntil([&] { return CanTap(button); })) {
    throw std::runtime_error(fmt::format("No button {} came within reach; there are {}", button, Buttons()));
  }
  const auto buttons = GameState::ReadButtons();
  // No frame has run since CanTap held, so the name is still there to find. Of several buttons
  // with one name, the first is tapped.
  Tap(std::ranges::find(buttons, button, &GameState::Button::name)->area.Center());
}

void DrivenTest::Drag(Vec2 from, Vec2 to, int steps) {
  Down(from);
  for (int step = 1; step <= steps; ++step)
    Move(glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
  Up();
}

std::vector<std::string> DrivenTest::Buttons() const {
  std::vector<std::string> names;
  for (auto& button : GameState::ReadButtons()) names.push_back(std::move(button.name));
  return names;
}

bool DrivenTest::CanTap(std::string_view button) const { return std::ranges::count(Buttons(), button) > 0; }

std::vector<std::string> DrivenTest::Texts() const {
  std::vector<std::string> texts;
  for (auto& shown : GameState::ReadTexts()) texts.push_back(std::move(shown.text));
  return texts;
}

Driver& DrivenTest::Drive() {
  if (!driver) throw std::logic_error("The game is not running; call Start first");
  return *driver;
}

void DrivenTest::Detach() {
  reportedFailures += Failures::Count();
  Failures::Reset();
  driver.reset();
  // Has to come before the reset, since Device() would otherwise build a new device and give that
  // one's time.
  options.clock = Device().Clock().LocalTime();
  device.reset();
}

}  // namespace radever
