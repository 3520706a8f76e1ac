/*
 * Plays taps and drags on the real game screen and compares the model's picture, the places where
 * tiles are drawn, and the sounds and panels that follow. Draw takes its rows from the top down
 * while cells count from the bottom: in {"YYZZ", "A..A"} the cell {0, 0} holds the left A. A drag
 * moves a run, the touched tile with those it pushes, and the model changes only if a pair
 * results. Tests that check the view let the animations end first.
 */
#include "board/commands/AidCommands.h"
#include "board/view/GameScreenMetrics.h"
#include "engine/render/SpriteRenderer.h"
#include "play/BoardScreenTest.h"
#include "player/themes/IThemeDataService.h"

namespace radever {

namespace {

using BoardTouchTest = BoardScreenTest;

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << arg.x << ',' << arg.y;
  // The unit is a cell, so a hundredth of one is allowed for rounding.
  return glm::distance(arg, Vec2(x, y)) < 0.01f;
}

TEST_F(BoardTouchTest, ATapPairsSoundsAndScores) {
  Open(Draw({"YYZZ", "A..A"}));
  Tap(At(0, 0));
  EXPECT_EQ(Picture(), "YYZZ/....");
  EXPECT_EQ(Device().Speaker().TimesPlayed("sounds/tile_pair.ogg"), 1);
  Seconds(0.5);
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"300", "+300"}));
  ExpectViewMatchesModel();
}

TEST_F(BoardTouchTest, ADragIsJudgedAtTheNearestCellWithinItsRoom) {
  const BoardGrid slide = Draw({"YYZZ", "..A.", "A..."});
  const BoardGrid push = Draw({"YYZZ", "B.A.", "AB.."});
  const struct {
    BoardGrid board;
    Vec2 to;
    // The expected picture, with the top row first and a slash between rows.
    const char* after;
  } cases[]{
      {slide, {1.6f, 0}, "YYZZ/..../...."},
      {slide, {2.4f, 0.4f}, "YYZZ/..../...."},
      {slide, {1.4f, 0}, "YYZZ/..A./A..."},
      {slide, {2.6f, 0}, "YYZZ/..A./A..."},
      {push, {3.4f, 0}, "YYZZ/B.../...B"},
      {push, {1, 0}, "YYZZ/B.A./AB.."},
      // Not far enough to leave the cell, or against the edge: both are taps.
      {Draw({"YYZZ", "A.B.", "AB.."}), {0.4f, 0}, "YYZZ/..B./.B.."},
      {Draw({"YYZZ", "A..A"}), {0, -0.8f}, "YYZZ/...."},
  };
  // In `slide`, 1.6 rounds to column 2, under the other A, while 1.4 and 2.6 round to columns 1
  // and 3, where nothing matches. In `push`, the A has B before it and room for two steps, so a
  // finger at 3.4 still leaves A in column 2 and B in column 3.
  for (const auto& [board, to, after] : cases) {
    SCOPED_TRACE(PictureOf(board) + " to " + std::to_string(to.x));
    Open(board);
    Drag(At(0, 0), At(to.x, to.y));
    EXPECT_EQ(Picture(), after);
    ExpectViewMatchesModel();
  }
}

TEST_F(BoardTouchTest, TheRunFollowsTheFingerInTheSameFrameAndTurnsOnlyNearThePress) {
  Open(Draw({"YYZZA", "....B", ".AB.."}));
  Down(At(1, 0));
  Move(At(1, 0.4f));
  EXPECT_THAT(DrawnAt({1, 0}), IsAt(1, 0.4f));

  // Close to the press the run may still change its axis: it leaves the column, and the B beside
  // it is pushed along.
  Move(At(1.7f, 0.2f));
  EXPECT_THAT(DrawnAt({1, 0}), IsAt(1.7f, 0));
  EXPECT_THAT(DrawnAt({2, 0}), IsAt(2.7f, 0));

  // Now the finger is too far away for a turn, so only its x counts.
  Move(At(1.5f, 1.5f));
  EXPECT_THAT(DrawnAt({1, 0}), IsAt(1.5f, 0));

  // One free cell lies to the left, so the A stops at column 0, and the B, no longer pushed, is
  // back in its own.
  Move(At(-0.3f, 0));
  EXPECT_THAT(DrawnAt({1, 0}), IsAt(0, 0));
  EXPECT_THAT(DrawnAt({2, 0}), IsAt(2, 0));
}

TEST_F(BoardTouchTest, AFailedDragSpringsBackAndAFailedTapShakesTheTwins) {
  Open(Draw({"YYZZ", "..BA", "AB.."}));
  Drag(At(0, 0), At(2, 0));
  // Checked right after the release: the tiles are still on their way back, although the model
  // never moved them.
  EXPECT_GT(DrawnAt({0, 0}).x, 1);
  EXPECT_GT(DrawnAt({1, 0}).x, 2);
  ExpectViewMatchesModel();

  Tap(At(0, 0));
  Frames(2);
  const auto tilt = [this](Vec2i cell) { return Board::Find()->ViewOf(Model()[cell].uniqueId)->animRoot->Rotation(); };
  EXPECT_NE(tilt({3, 1}), 0);
  // The B was pushed by the drag but is no twin of the tapped A, so it must not shake.
  EXPECT_EQ(tilt({1, 0}), 0);
  EXPECT_EQ(Device().Speaker().TimesPlayed("sounds/cant_click.ogg"), 2);
  ExpectViewMatchesModel();
}

TEST_F(BoardTouchTest, AReleaseUnderTheLockPutsTheRunBackAndTheNextTapIsItsOwn) {
  Open(Draw({"YYZZ", "B.A.", "AB.."}));
  Down(At(0, 0));
  // This is a winning position, A under A. Had the release counted, the pair would be missing from
  // the last picture.
  Move(At(2, 0));
  Back();
  Up();
  AwaitPanel("UIBackConfirm");
  Tap("btnNo");
  ExpectViewMatchesModel();

  Tap(At(0, 2));
  EXPECT_EQ(Picture(), "..ZZ/B.A./AB..");
}

TEST_F(BoardTouchTest, AChoiceOfPartnersIsMadeOrCancelled) {
  // In column 2 the dragged A has a partner above and one below, so the game has to ask.
  const BoardGrid board = Draw({"YYZZ", "A.A.", "A...", "..A."});
  const std::pair<std::function<void()>, std::string> cases[]{
      {[this] { Tap(At(2, 0)); }, "YYZZ/A.A./..../...."},
      {[this] { Tap(At(2, 2)); }, "YYZZ/A.../..../..A."},
      {[this] { Tap(At(0, 3)); }, PictureOf(board)},
      {[this] { Tap(At(3, 0)); }, PictureOf(board)},
      {[this] { Back(); }, PictureOf(board)},
  };
  for (const auto& [answer, after] : cases) {
    Open(board);
    Drag(At(0, 1), At(2, 1));
    // A tap on a partner decides. The Y at {0, 3} could pair by a tap of its own, but here that
    // tap only cancels, as do an empty cell and Back.
    AwaitPanel("UIMultiPair");
    answer();
    ExpectViewMatchesModel();
    EXPECT_EQ(Picture(), after);
    EXPECT_EQ(TopPanel(), "UIGame");
  }
}

TEST_F(BoardTouchTest, TheTutorialLetsOnlyTheHintedMoveThrough) {
  Open(Draw({"YYZZ", "..A.", "A..."}));
  int wrongTiles = 0;
  HintEvent hint = *MakeHintEvent(*this, {{0, 0}, Direction::Right, 2});
  hint.firstRun = true;
  hint.wrongTileClick = [&wrongTiles] { ++wrongTiles; };
  SendEvent(hint);
  Frames(3);

  // This Y has a partner beside it, so only the hint stands in the way of a pair.
  Tap(At(0, 2));
  EXPECT_EQ(wrongTiles, 1);
  // The right tile in the wrong direction: the board stays as it is and the hint remains.
  Drag(At(0, 0), At(0, 1));
  Frames(3);
  EXPECT_EQ(Picture(), "YYZZ/..A./A...");
  EXPECT_TRUE(IsHintShown());

  Drag(At(0, 0), At(2, 0));
  Frames(3);
  EXPECT_EQ(Picture(), "YYZZ/..../....");
  EXPECT_FALSE(IsHintShown());
}

// The choice of partners lies over the board and makes the pair itself.
TEST_F(BoardTouchTest, TheTutorialsHintClosesOnceAChoiceOfPartnersMakesThePair) {
  Open(Draw({"YYZZ", "A.A.", "A...", "..A."}));
  HintEvent hint = *MakeHintEvent(*this, {{0, 1}, Direction::Right, 2});
  hint.firstRun = true;
  SendEvent(hint);
  Frames(3);
  Drag(At(0, 1), At(2, 1));
  AwaitPanel("UIMultiPair");
  Tap(At(2, 2));
  Frames(30);
  EXPECT_EQ(Picture(), "YYZZ/A.../..../..A.");
  EXPECT_FALSE(IsHintShown());
}

TEST_F(BoardTouchTest, ANewGameCutsAShuffleOrABuildShortAndFreesTheInput) {
  Open(Draw({"YYZZ", "A..A"}));
  SendCommand<CmdShuffle>();
  Seconds(0.3);
  // Each command arrives 0.3 seconds into the animation before it. Tiles or a lock left over from
  // either one would show in the checks below.
  SendCommand<CmdStartNormalLevel>({.level = 30});
  Seconds(0.3);
  SendCommand<CmdStartNormalLevel>({.level = 4});
  EXPECT_TRUE(State().locked);
  ExpectViewMatchesModel();
  EXPECT_FALSE(State().locked);
}

TEST_F(BoardTouchTest, TilesFollowTheTileSet) {
  Open(Draw({"AA"}));
  auto& theme = GetService<IThemeDataService>();
  theme.CurrentFont().SetValue(2);
  // No frame runs in between, so the view must follow the value as it changes.
  EXPECT_EQ(Board::Find()->ViewOf(1)->srFont->GetSprite(), theme.GetTileFont(1));
}

TEST_F(BoardTouchTest, TheBoardFillsItsRoomInEveryWindowAndLeavesTheBannerFree) {
  for (const Vec2i cells : {Vec2i{4, 4}, Vec2i{10, 14}}) {
    BoardGrid board(cells.x, cells.y);
    board[{0, 0}] = {1, 1};
    board[{1, 0}] = {2, 1};
    Open(board);
    // The window changes while the board is open, so the layout has to follow without a new game.
    for (const Vec2i window : {Vec2i{1440, 1920}, Vec2i{1080, 2520}, Vec2i{3400, 1920}}) {
      SCOPED_TRACE(testing::Message{} << cells.x << " columns in " << window.x);
      Device().Window().Resize(window);
      Frames(3);
      // Whole numbers are the centres of cells, hence the half cell on each side: four columns
      // reach from -0.5 to 3.5.
      const Rect shown = Rect::Between(At(-0.5f, -0.5f), At(cells.x - 0.5f, cells.y - 0.5f));
      EXPECT_GT(shown.min.x, 0);
      EXPECT_LT(shown.Max().y, window.y - game_screen::TopBarHeight);
      // One side is enough, since the shapes of board and window decide which of the two runs out
      // of room first.
      EXPECT_TRUE(shown.size.x > 990 || shown.size.y > 1300);
      for (const auto& [name, area] : State().buttons) {
        EXPECT_EQ(area.Intersection(shown).size.y, 0) << name;
        EXPECT_GE(area.min.y, game_screen::BannerHeight) << name;
      }
    }
  }
}

}  // namespace

}  // namespace radever
