/*
 * Plays the first-run tutorial from launch to level one and checks how it teaches, refuses wrong
 * tiles, can be skipped and is remembered as done. Begin launches the game and records every hint
 * event; AwaitLesson waits for the hint of a step and returns its move, which Play then carries
 * out on the screen. Steps have to be awaited in order, since the number of recorded hints
 * identifies the step.
 */
#include "board/commands/DealCommands.h"
#include "play/BoardScreenTest.h"
#include "screens/guide/GuideFirstRun.h"
#include "screens/menu/UIMainSettings.h"
#include "ui/shell/UIBeforeOpenAd.h"

namespace radever {
namespace {

using testing::Contains;

class TutorialTest : public BoardScreenTest, public virtual Tracked {
 protected:
  void Begin() {
    Launch();
    RegisterEvent(this, [this](const HintEvent& shown) { hints.push_back(shown); });
  }

  /// Waits for that step's hint, counted from 1.
  radever::Move AwaitLesson(size_t step) {
    // The count must match exactly, so a lesson that announces its hint twice fails here. An
    // unlocked board is part of the condition because the returned move is to be played next.
    EXPECT_TRUE(RunUntil([&] { return hints.size() == step && IsHintShown() && !State().locked; }));
    Seconds(0.6);
    EXPECT_THAT(Texts(), Contains(fmt::format("Tutorial {}/5", step)));
    // A failed EXPECT does not leave the method, so an empty list has to be handled before back()
    // is called.
    return hints.empty() ? radever::Move{} : hints.back().move;
  }

  void Play(const radever::Move& move) {
    const Vec2 from = At(move.from.x, move.from.y);
    move.IsTap() ? Tap(from) : Drag(from, At(move.Target().x, move.Target().y));
  }

  void ExpectLevelOneForGood() {
    EXPECT_TRUE(RunUntil([&] { return State().mode == 0 && !State().locked; }));
    Seconds(1);
    EXPECT_EQ(Model().GetTilesLeft(), 16);
    EXPECT_FALSE(IsHintShown() || CanTap("btnSkip"));
    // Only a new start shows that the tutorial is over for good: the game must now open on the
    // menu instead of teaching again.
    Kill();
    Launch();
    AwaitPanel("UIMain");
  }

  std::vector<HintEvent> hints;
};

TEST_F(TutorialTest, AFreshInstallTeachesFiveStepsAndGoesOnToLevelOne) {
  Begin();
  for (size_t step = 1; step <= 5; ++step) Play(AwaitLesson(step));
  ExpectLevelOneForGood();

  EXPECT_EQ(log.Count("guide_level_step"), 5);
  EXPECT_EQ(log.Count("guide_level_error"), 0);
  // At least one lesson must move several tiles at once, so that pushing a run is taught too.
  EXPECT_TRUE(std::ranges::any_of(hints, [](const HintEvent& hint) { return hint.tilesForMoving.size() > 1; }));
}

TEST_F(TutorialTest, AWrongTileIsRefusedAndSkippingStartsLevelOne) {
  Begin();
  Play(AwaitLesson(1));
  const radever::Move lesson = AwaitLesson(2);
  for (const Vec2i cell : Model().OccupiedCells()) {
    // Six of the eight tiles differ in type from the lesson's tile. Each tap on one must be logged
    // as an error of step 2 and leave the board unchanged.
    if (Model()[cell].typeId != Model()[lesson.from].typeId) Tap(At(cell.x, cell.y));
    Frames(2);
  }
  EXPECT_EQ(Model().GetTilesLeft(), 8);
  EXPECT_EQ(log.Count("guide_level_error\nindex:2\ncontent_type:2"), 6);

  // The dialog's buttons lie over tiles, which they keep from the press.
  Tap("btnSkip");
  Tap("btnNo");
  Tap("btnSkip");
  Tap("btnYes");
  ExpectLevelOneForGood();
  // Still six: the presses on the dialog's buttons did not reach the tiles beneath them. One
  // finished step is the lesson played before the wrong taps.
  EXPECT_EQ(log.Count("guide_level_error"), 6);
  EXPECT_EQ(log.Count("guide_level_step"), 1);
}

TEST_F(TutorialTest, OnlyAPanelOutsidePlayEndsTheTutorialAndCountsItDone) {
  Begin();
  const radever::Move first = AwaitLesson(1);
  EXPECT_EQ(Store().GetInt("guide_first_run", 0), 1);
  // The default of -1 comes back while the key has not been written, so this tells "not done yet"
  // from any stored value.
  EXPECT_EQ(Store().GetInt("GuideFirstRun", -1), -1);

  UI().ShowUI<UIBeforeOpenAd>();
  Seconds(1.5);
  UI().Close<UIBeforeOpenAd>();
  Seconds(1);
  // The first lesson's move still works after the ad notice has opened and closed, so that panel
  // did not end the tutorial.
  Play(first);
  AwaitLesson(2);

  UI().ShowUI<UIMainSettings>();
  Frames();
  EXPECT_TRUE(RunUntil([&] { return !IsHintShown(); }));
  EXPECT_EQ(Store().GetInt("GuideFirstRun", -1), 1);
}

// A board with fewer moves than a lesson counts on still teaches: its first move.
TEST_F(TutorialTest, ALessonBeyondTheMovesOfTheBoardTeachesTheFirstMove) {
  Begin();
  // Swaps the tutorial's board for a single pair as soon as its game starts. The save is loaded
  // into the data before the board is built from it, and the mode check leaves the level that
  // follows untouched.
  RegisterEvent(this, [this](const GameStartEvent& start) {
    if (start.mode != GameMode::FirstRun) return;
    const auto save = std::make_shared<NormalGameSave>();
    save->board = Draw({"AA"});
    SendCommand<CmdLoadSave>(save);
    SendCommand<CmdBuildBoard>({.save = save});
  });
  const radever::Move lesson = AwaitLesson(1);
  // The test means something only while the board is short of moves; otherwise the lesson could
  // find its usual one and the fallback would go unused.
  ASSERT_LT(GetService<IBoardDataService>().ValidMoves().size(), 3u);
  EXPECT_EQ(lesson, GetService<IBoardDataService>().ValidMoves().front());
  Play(lesson);
  EXPECT_TRUE(RunUntil([&] { return State().mode == 0 && !State().locked; }));
}

}  // namespace
}  // namespace radever
