/*
 * Plays a small fixed board through the real game screen and checks the tool buttons, the combo
 * display and the help given to beginners. A test opens the board at some level, presses buttons
 * or cells, lets simulated time pass and then reads the model, the visible texts or the stored
 * counters. The prop counts are live properties of the data service, so a test sets them after
 * opening and reads the price of a press from them. The level passed to Open decides which
 * beginner aids are active.
 */
#include "board/hud/BabyPeriod.h"
#include "board/hud/Combo.h"
#include "engine/toolkit/CanvasGroup.h"
#include "play/BoardScreenTest.h"
#include "player/data/IPropDataService.h"
#include "screens/game/UIHintLayer.h"

namespace radever {

namespace {

using testing::Contains;
using testing::Not;

class GameScreenTest : public BoardScreenTest {
 protected:
  BindableProperty<int>& Hints() { return GetService<IPropDataService>().Hint(); }
  BindableProperty<int>& Shuffles() { return GetService<IPropDataService>().Shuffle(); }
  bool HintAppears(double seconds = 0.2) {
    // The panel may not exist yet, so it is tested for before IsShow is called on it. The wait
    // ends at the first frame that shows the hint, which lets the same helper prove absence over a
    // long span.
    return RunUntil([this] { return UI().GetUI<UIHintLayer>() && UI().GetUI<UIHintLayer>()->IsShow(); }, seconds);
  }

  // Rows are drawn from the top, while At counts y from the bottom: At(0, 3) is the left W, At(0,
  // 0) an A and At(3, 0) an empty cell. W, X, Y and Z lie side by side and pair with a tap; A and
  // B have no partner in line and need a drag.
  const BoardGrid board = Draw({"WWXX", "YYZZ", "B.A.", "AB.."});
};

TEST_F(GameScreenTest, AHintCostsOncePerPositionAndItsClosingPressPlays) {
  Open(board);
  Hints().SetValue(2);
  for (int press = 0; press < 2; ++press) {
    Tap("PropBtnHint");
    EXPECT_TRUE(HintAppears());
    EXPECT_EQ(Hints().Value(), 1);
    Frames(2);
    // An empty cell closes the hint without changing the board, so the second round asks about the
    // same position and the count stays at 1 instead of falling to 0.
    Tap(At(3, 0));
    EXPECT_FALSE(IsHintShown());
  }

  Tap("PropBtnHint");
  Frames(3);
  // The press that closes the hint also counts as a move: the W pair goes. That makes a new
  // position, so the next hint costs the last prop.
  Tap(At(0, 3));
  EXPECT_EQ(Picture(), "..XX/YYZZ/B.A./AB..");
  Tap("PropBtnHint");
  EXPECT_EQ(Hints().Value(), 0);
}

TEST_F(GameScreenTest, UndoBringsBackThePairThePushedRunAndTheScore) {
  Open(board);
  // Dragging the A two cells right pushes the B ahead of it, turning "AB.." into "..AB". The A
  // then stands under the other A and pairs, so undo has both a removed pair and a shifted run to
  // restore.
  Drag(At(0, 0), At(2, 0));
  // While the pair is still spinning away.
  Tap("PropBtnUndo");
  EXPECT_EQ(Model(), board);
  ExpectViewMatchesModel();
  EXPECT_THAT(Texts(), Contains("0"));

  Tap("PropBtnUndo");
  Seconds(0.3);
  EXPECT_THAT(Texts(), Contains("Nothing to undo"));
}

TEST_F(GameScreenTest, AShuffleCostsAPropAndAnAdEarnsAnother) {
  options.development = true;
  Open(board);
  Shuffles().SetValue(1);
  Tap("PropBtnShuffle");
  EXPECT_TRUE(State().locked);
  EXPECT_EQ(Shuffles().Value(), 0);
  ExpectViewMatchesModel();

  const std::string shuffled = Picture();
  const int hints = Hints().Value();
  // With no shuffle left the button offers an ad instead. The reward only raises the count to 1:
  // the board stays as it was until the player presses again.
  Tap("PropBtnShuffle");
  AwaitPanel("UIGetADProp");
  Tap("btnAD");
  AwaitPanel("UIGame");
  EXPECT_EQ(Shuffles().Value(), 1);
  EXPECT_EQ(Hints().Value(), hints);
  EXPECT_EQ(Picture(), shuffled);
}

TEST_F(GameScreenTest, TheThirdPairInARowShowsTheComboAndAMissEndsIt) {
  Open(board);
  const auto comboShows = [this] {
    Frames(2);
    return UI().GetUI<UIGame>()->GetNode().GetInChildren<ComboNum>()->cg->Alpha() > 0;
  };
  // W and X are the first two pairs, still without a combo, and Y is the third. The last tap hits
  // the A at the bottom left, which has a B above and beside it, so it is a miss.
  Tap(At(0, 3));
  Tap(At(2, 3));
  EXPECT_FALSE(comboShows());
  Tap(At(0, 2));
  EXPECT_TRUE(comboShows());
  Tap(At(0, 0));
  EXPECT_FALSE(comboShows());
}

TEST_F(GameScreenTest, ABeginnerGetsFreeHintsAndOneForEachMiss) {
  Open(board, 2);
  Hints().SetValue(0);
  Tap("PropBtnHint");
  EXPECT_TRUE(HintAppears());
  Frames(2);
  // At level 2 a miss brings the hint back by itself, though the hint count is 0. The same miss at
  // level 3 brings none, even after 20 seconds.
  Tap(At(0, 0));
  EXPECT_TRUE(HintAppears());
  EXPECT_THAT(Texts(), Contains("That makes no pair"));

  Open(board, 3);
  Tap(At(0, 0));
  EXPECT_FALSE(HintAppears(20));
}

TEST_F(GameScreenTest, TheHintButtonHopsForAnIdleBeginnerButNotUnderAFinger) {
  Open(board, 1);
  const Node& button = *UI().GetUI<UIGame>()->GetNode().GetInChildren<BabyPeriod>()->btnHint;
  const auto hops = [&](double seconds) { return RunUntil([&] { return button.LocalPosition().y > 40; }, seconds); };
  ASSERT_TRUE(hops(6));
  Down(At(3, 0));
  EXPECT_EQ(button.LocalPosition().y, 0);
  EXPECT_FALSE(hops(7));
  // Releasing the finger restarts the idle time: nothing for 4.9 seconds, then a hop within the
  // next half second, so the wait is about five seconds from the release.
  Up();
  EXPECT_FALSE(hops(4.9));
  EXPECT_TRUE(hops(0.5));
}

TEST_F(GameScreenTest, AnIdleBeginnerGetsHintsUntilBothBudgetsAreSpent) {
  Store().SetInt("AutoClickHintCount", 1);
  Store().SetInt("AutoDragHintCount", 1);
  Open(board, 1);
  // The click budget is used up before the drag budget. Each holds one hint here, which comes
  // between 14 and 19 idle seconds; the tap on an empty cell then closes it and starts the next
  // wait.
  for (const char* budget : {"AutoClickHintCount", "AutoDragHintCount"}) {
    EXPECT_FALSE(HintAppears(14));
    EXPECT_TRUE(HintAppears(5));
    EXPECT_EQ(Store().GetInt(budget, -1), 0);
    Frames(2);
    Tap(At(3, 0));
  }
  EXPECT_FALSE(HintAppears(20));
}

TEST_F(GameScreenTest, TheSettingsRestartTheLevelAndTheBackKeyLeavesItSaved) {
  Open(board);
  Tap("BtnInGameSettings");
  Tap("btnRestart");
  AwaitPanel("UIGame");
  // A restart deals a new board rather than resetting the old one. That new deal is what leaving
  // must save and playing again must bring back.
  EXPECT_NE(Model(), board);
  ExpectViewMatchesModel();

  const BoardGrid dealt = Model();
  Back();
  Tap("btnYes");
  AwaitPanel("UIMain");
  Tap("btnPlay");
  AwaitPanel("UIGame");
  EXPECT_EQ(Model(), dealt);
  ExpectViewMatchesModel();
}

TEST_F(GameScreenTest, TheTutorialHasNoButtonsAndTheFirstLevelBringsThemBack) {
  Open(board, 1);
  SendCommand<CmdStartFirstRun>();
  Back();
  Tap(At(0, 0));
  // Twenty seconds would be enough for an idle hint at level 1, so its absence shows that the
  // tutorial switches the beginner aids off too.
  Seconds(20);
  EXPECT_EQ(TopPanel(), "UIGame");
  EXPECT_FALSE(IsHintShown());
  EXPECT_THAT(Buttons(), Not(Contains("PropBtnHint")));

  SendCommand<CmdStartNormalLevel>({.level = 1});
  AwaitPanel("UIGame");
  EXPECT_THAT(Buttons(), testing::IsSupersetOf({"btnBack", "PropBtnHint"}));
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"Lv.1-Easy", "0"}));
}

}  // namespace

}  // namespace radever
