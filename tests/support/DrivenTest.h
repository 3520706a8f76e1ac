#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "drive/Driver.h"
#include "platform/Log.h"
#include "support/TempFolder.h"

namespace radever {

/// What EngineTest and GameTest share: a device without a display on a fresh data folder, the captured log (printed
/// when the test fails), and a player's hands. Positions are pixels from the bottom left of a 1080 x 1920 screen.
/// A test fails when anything reports a failure that it did not announce with ExpectFailures.
class DrivenTest : public testing::Test {
 public:
  /// Made from `options` on first use.
  platform::HeadlessDevice& Device();
  platform::SqliteStore& Store() { return Device().Preferences(); }
  /// JSON to lay over the settings of the next device.
  void SetSettings(std::string_view json) { options.settingsFile = folder.Write("settings.json", json); }
  /// How many failures the whole test is to report.
  void ExpectFailures(int count) { expectedFailures = count; }

  void Frames(int count = 1) { Drive().Frames(count); }
  void Seconds(double seconds);
  /// Runs frames until the condition holds, and answers whether it came to that in time.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double maxSeconds = 30);

  // One frame each.
  void Down(Vec2 position) { Drive().Down(position); }
  void Move(Vec2 position) { Drive().Move(position); }
  void Up() { Drive().Up(); }
  void Wheel(Vec2 position, float notches) { Drive().Wheel(position, notches); }
  void Back() { Drive().Back(); }
  void Pause() { Drive().Pause(); }
  void Resume() { Drive().Resume(); }
  void Type(const std::string& text) { Drive().Type(text); }

  void Tap(Vec2 position);
  /// Waits until a button of that name can be reached, and taps it. Throws, which ends the test, if none ever can.
  void Tap(std::string_view button);
  /// Presses, moves in even steps of a frame each, and lets go.
  void Drag(Vec2 from, Vec2 to, int steps = 6);

  /// The names of the buttons that can be reached now.
  std::vector<std::string> Buttons() const;
  bool CanTap(std::string_view button) const;
  /// The visible ones.
  std::vector<std::string> Texts() const;
  platform::Picture Capture() { return Drive().Capture(); }
  void Shot(const std::filesystem::path& file) { Drive().Shot(file); }

  TempFolder folder;
  platform::Options options{.dataDir = folder / "data"};
  Log::Capture log;

 protected:
  ~DrivenTest() override;

  /// Throws while no engine runs.
  Driver& Drive();
  void Attach(Engine& engine) { driver.emplace(Device(), engine); }
  /// Call it once the engine is gone. The next device goes on at this one's time, unless `options.clock` is then set.
  void Detach();
  bool IsAttached() const { return driver.has_value(); }

 private:
  std::optional<platform::HeadlessDevice> device;
  std::optional<Driver> driver;
  int expectedFailures = 0;
  int reportedFailures = 0;
};

}  // namespace radever
