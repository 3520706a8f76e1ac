/*
 * Runs the built programs as separate processes, and talks to the driver's line protocol both
 * through a pipe and inside the test's own process. The process tests share one data folder, so a
 * program still running there makes the next one refuse to start. The in-process tests send lines
 * through Answer and then look at the clock, the input field or the store for their effect.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "drive/Protocol.h"
#include "engine/toolkit/Canvas.h"
#include "engine/toolkit/InputField.h"
#include "engine/toolkit/Text.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"
#include "support/Process.h"

namespace radever {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::StartsWith;
using Words = std::vector<std::string>;

struct ProgramsTest : testing::Test {
  /// A program on the test's data folder, with no display or sound but what `environment` gives it.
  Words Command(std::string_view program, const Words& options = {}, const Words& environment = {}) const {
    // The variables are removed first and `environment` is set afterwards, so a test can give back
    // a display or a video driver that was taken away here.
    Words command = {"env", "-uDISPLAY", "-uWAYLAND_DISPLAY", "-uSDL_VIDEODRIVER", "SDL_AUDIODRIVER=none"};
    command.insert(command.end(), environment.begin(), environment.end());
    command.insert(command.end(), {ProgramPath(program), "--data-dir", folder / "data"});
    command.insert(command.end(), options.begin(), options.end());
    return command;
  }

  // A refusal is one line with the reason and a positive exit status, so a second line of output
  // fails the test as well.
  static void ExpectRefusal(const Words& command, const std::string& reason) {
    Process program(command);
    EXPECT_GT(program.Wait(), 0) << reason;
    EXPECT_THAT(program.Errors(), HasSubstr(reason));
    EXPECT_EQ(std::ranges::count(program.Errors(), '\n'), 1) << program.Errors();
  }

  TempFolder folder;
};

TEST_F(ProgramsTest, BadInputGivesOneLineAndAFailingExit) {
  const std::pair<Words, std::string> cases[] = {
      {{"--fast"}, "--fast"},
      {{"--size", "540x"}, "WIDTHxHEIGHT"},
      {{"--size", "0x960"}, "WIDTHxHEIGHT"},
      {{"--settings", folder / "absent.json"}, "does not exist"},
      {{"--settings", folder.Write("cut.json", "{\"a\":\n")}, "not valid JSON"},
      {{"--settings", folder.Write("list.json", "[]")}, "one JSON object"},
      {{"--settings", folder.Write("type.json", R"({"bundleServerUrl":1})")}, "\"bundleServerUrl\" as a JSON string"},
      {{}, "no display"},
  };
  for (const auto& [options, reason] : cases) ExpectRefusal(Command("radever", options), reason);
  // This driver gets past the display check, so the refusal comes from the graphics that it lacks.
  ExpectRefusal(Command("radever", {}, {"SDL_VIDEODRIVER=dummy"}), "OpenGL ES 3");
  ExpectRefusal(Command("radever-drive", {"--clock", "2026-02-30T09:00:00"}), "is not a time");
}

TEST_F(ProgramsTest, ASecondGameOnTheFolderIsRefusedUntilTheFirstHasEndedHowever) {
  Process first(Command("radever-drive"));
  // The answer shows that the first program is up and holds the folder; without waiting for it,
  // the second could win the race.
  ASSERT_EQ(first.Ask("frames 1"), R"({"ok":true})");
  ExpectRefusal(Command("radever-drive"), "already running");

  // SIGKILL leaves no time to clean up, so the hold on the folder must end with the process
  // itself.
  first.Signal(SIGKILL);
  first.Wait();
  Process next(Command("radever-drive"));
  EXPECT_THAT(next.Ask("state"), HasSubstr(R"("failures":0)"));
  EXPECT_EQ(next.Wait(), 0) << next.Errors();
}

TEST_F(ProgramsTest, OpensItsWindowWithOrWithoutEglAndWithoutSoundAndClosesCleanlyOnSigterm) {
  // Xvfb picks a free display and writes its number to descriptor 1 once it is ready, so reading
  // that line also waits for the server.
  Process server({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-noreset"});
  const std::string display = "DISPLAY=:" + server.ReadLine();
  for (const bool egl : {true, false}) {
    SCOPED_TRACE(egl ? "through EGL" : "with no EGL to load");
    Words environment = {display};
    if (!egl) environment.push_back("SDL_VIDEO_EGL_DRIVER=/nonexistent/libEGL.so");
    Process game(Command("radever", {"--size", "270x480"}, environment));
    // The search waits for the visible window, then %1 names it for the resize and the click. The
    // last second lets the game handle both before it is told to end.
    Process finder({"env",    display,   "timeout",    "120", "xdotool", "search",    "--sync",   "--onlyvisible",
                    "--name", "Radever", "windowsize", "360", "640",     "mousemove", "--window", "%1",
                    "100",    "100",     "click",      "1",   "sleep",   "1"});
    ASSERT_EQ(finder.Wait(), 0) << game.Errors();

    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.Errors();
    EXPECT_THAT(game.Errors(), HasSubstr("runs silent"));
    // The message must be there exactly when EGL could not be loaded.
    EXPECT_EQ(game.Errors().find("without EGL") == std::string::npos, egl) << game.Errors();
  }
}

using DriveTest = GameTest;

TEST_F(DriveTest, AWrongCommandIsAnsweredAndChangesNothing) {
  Start();
  for (const char* line : {"", "jump", "frames", "frames -1", "frames 1.5", "frames 1 2", "down 5", "down x y", "up 1",
                           "clock noon", "type x", "tap btnNone", "shot /no/such/folder/a.png", "\xFF"}) {
    EXPECT_THAT(Answer(Drive(), line), StartsWith(R"({"error":)")) << line;
  }
  // Still zero, so lines such as "frames 1 2" did not run even their valid part.
  EXPECT_EQ(Device().Clock().Monotonic(), 0);
}

using DriveScreenTest = EngineTest;

TEST_F(DriveScreenTest, TouchesCountFromTheTopLeftAndTypingReplacesAFieldsText) {
  // The field is pinned to the top left, so 200 50 is its middle only if y counts downwards.
  Draft field = Draft{"field"}.Size(400, 100).Pin(Anchor::TopLeft);
  Text& shown = field.Add<Text>();
  InputField& input = field.Add<InputField>();
  input.textComponent = &shown;
  Instantiate(Draft{"Screen"}.With<Canvas>().Child(field));
  Frames();

  for (const std::string text : {"first", " two words", ""}) {
    for (const std::string& line : {"down 200 50"s, "up"s, "type " + text}) {
      EXPECT_EQ(Answer(Drive(), line), R"({"ok":true})") << line;
    }
    EXPECT_EQ(input.GetText(), text);
    // Typing also ends the text entry, so each round has to touch the field again.
    EXPECT_FALSE(device.Window().takesText);
  }
}

TEST_F(DriveTest, TheClockRunsWithTheFramesAndAcrossARestart) {
  Start();
  // One second before midnight in a leap year: sixty frames make that second, and the date becomes
  // 29 February, not 1 March.
  Answer(Drive(), "clock 2028-02-28T23:59:59");
  Answer(Drive(), "frames 60");
  Store().SetInt("kept", 1);
  Restart();
  EXPECT_EQ(Device().Clock().LocalTime(), "2028-02-29T00:00:00");
  EXPECT_EQ(Store().GetInt("kept", 0), 1);
}

}  // namespace
}  // namespace radever
