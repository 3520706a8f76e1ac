/*
 * Runs the built program in a virtual X display, plays one pair with a real mouse and checks that
 * closing the program saves it. A run inside the test process comes first and supplies the
 * positions of the play button and of two tiles; both runs share the data directory and the window
 * size, so the positions carry over. Progress of the outside program is read from its event log,
 * and the save is finally loaded inside the test process again.
 */
#include <csignal>
#include <fstream>

#include "board/saves/IGameSaveService.h"
#include "play/BoardScreenTest.h"
#include "support/Process.h"

namespace radever {
namespace {

constexpr Vec2i WindowSize{360, 640};

/// The real program in a real window. The same game, run without a display first, tells where things will be.
class WindowTest : public BoardScreenTest {
 protected:
  WindowTest() { options.size = WindowSize; }

  void Click(Vec2 position) const {
    // The search waits for a visible window and %1 stands for the first one found. The game counts
    // y upwards and the window downwards, so y = 600 becomes 640 - 600 = 40. The timeout keeps a
    // window that fails to appear from hanging the test.
    Process mouse({"env", display, "timeout", "120", "xdotool", "search", "--sync", "--onlyvisible", "--name",
                   "Radever", "mousemove", "--window", "%1", std::to_string(RoundToInt(position.x)),
                   std::to_string(WindowSize.y - RoundToInt(position.y)), "click", "1", "sleep", "0.3"});
    ASSERT_EQ(mouse.Wait(), 0) << mouse.Errors();
  }

  int EventCount(std::string_view name) const {
    // A log that does not exist yet yields no lines and so counts as 0.
    std::ifstream events{options.dataDir / "analytics.jsonl"};
    int count = 0;
    for (std::string line; std::getline(events, line);) count += line.find(name) != std::string::npos;
    return count;
  }

  /// However slow the machine: the game takes a click only when it is ready for one.
  bool ClickUntilEvent(Vec2 position, std::string_view name) const {
    const int before = EventCount(name);
    // An ASSERT inside Click leaves only Click, so the loop has to ask for a fatal failure itself
    // or it would go on for all 600 tries.
    for (int tries = 0; tries < 600 && EventCount(name) == before && !HasFatalFailure(); ++tries) Click(position);
    return EventCount(name) > before;
  }

  // The server picks a free display number and prints it to its standard output. Members are
  // initialised in order of declaration, so server must stay above display, which reads that line.
  Process server{{"Xvfb", "-displayfd", "1", "-screen", "0", "800x800x24", "-noreset"}};
  std::string display = "DISPLAY=:" + server.ReadLine();
};

TEST_F(WindowTest, APairMadeWithTheMouseIsInTheSaveAfterClosing) {
  Store().SetInt("CurrentNormalLevel", 3);
  LaunchToMenu();
  AwaitPanel("UIMain");
  // A copy, because play points into it and is used after the first run has been killed.
  const auto buttons = State().buttons;
  const auto play = std::ranges::find(buttons, "btnPlay", &GameState::Button::name);
  ASSERT_NE(play, buttons.end());
  Tap(play->name);
  AwaitPanel("UIGame");

  // A tile with one partner, and one with none in sight.
  const auto& model = GetService<IBoardDataService>();
  const auto cells = Model().OccupiedCells();
  const auto withPartners = [&](size_t count) {
    const auto cell =
        std::ranges::find_if(cells, [&](Vec2i c) { return model.CheckMove(Model()[c], {.from = c}).size() == count; });
    return At(cell->x, cell->y);
  };
  const Vec2 pairing = withPartners(1), lonely = withPartners(0);
  const int dealt = Model().GetTilesLeft();
  Kill();
  // The first run wrote events of its own; without them the log holds just what the real program
  // does.
  std::filesystem::remove(options.dataDir / "analytics.jsonl");

  Process game({"env", "-uWAYLAND_DISPLAY", "SDL_AUDIODRIVER=dummy", display, ProgramPath("radever"), "--data-dir",
                options.dataDir, "--size", fmt::format("{}x{}", WindowSize.x, WindowSize.y)});
  ASSERT_TRUE(ClickUntilEvent(play->area.Center(), "normal_level_start")) << game.Errors();
  // The lonely tile comes first: its error event proves that the board takes clicks, and it
  // changes nothing. The pairing tile can then be clicked just once.
  ASSERT_TRUE(ClickUntilEvent(lonely, "normal_level_error")) << game.Errors();
  Click(pairing);
  game.Signal(SIGTERM);
  // The exit code must be 0, so the signal has to lead to an orderly end and not simply kill the
  // process.
  ASSERT_EQ(game.Wait(), 0) << game.Errors();

  Start();
  const auto save = GetService<IGameSaveService>().HasNormalSave();
  ASSERT_TRUE(save);
  EXPECT_EQ(save->board.GetTilesLeft(), dealt - 2);
}

}  // namespace
}  // namespace radever
