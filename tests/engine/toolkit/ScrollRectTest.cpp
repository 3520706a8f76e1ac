/*
 * Scrolls a window of 600 by 600 over a taller content with fingers, wheel, buttons, a nested list
 * and a scrollbar. The fixture shows a fresh list for each test, whose offset runs from 0 at the
 * top to 3000 - 600 = 2400 at the bottom. Tests move the pointer, then let time pass or wait for
 * ComesToRest, and read offset and velocity.
 */
#include "engine/toolkit/ScrollRect.h"

#include "engine/toolkit/Button.h"
#include "engine/toolkit/RectMask.h"
#include "engine/toolkit/Scrollbar.h"
#include "support/CanvasTest.h"

namespace radever {
namespace {

class ScrollRectTest : public CanvasTest {
 protected:
  static Draft List(Vec2 contentSize, ScrollRect::Options options = {}) {
    const Draft list = Draft{"list"}.Size(600, 600).With<RectMask>();
    return list.Child(
        Draft{"content"}.Size(contentSize).Pin(Anchor::TopLeft).Bind(list.Add<ScrollRect>(options).content));
  }
  // Steps the engine without drawing until a frame returns false and the scene reports no change.
  // Gives up at the limit of 10 and then returns false, hence the ASSERT_TRUE around its calls.
  bool ComesToRest() {
    return RunUntil([this] { return !engine.Frame(1. / 60, Engine::Drawing::Never) && !Scene::TakeChanged(); }, 10);
  }

  ScrollRect& list = Show(List({600, 3000})).Require<ScrollRect>();
};

TEST_F(ScrollRectTest, FollowsTheFingerThenCoastsAndRests) {
  Down(Middle);
  for (int step = 1; step <= 6; ++step) Move(Middle + Vec2{0, 30 * step});
  // Six steps make 180, but the first 30 are used up in starting the drag and don't scroll.
  EXPECT_NEAR(list.Offset(AxisY), 150, 0.1);
  Up();
  ASSERT_TRUE(ComesToRest());
  EXPECT_GT(list.Offset(AxisY), 600);
  EXPECT_EQ(list.Velocity(), Vec2{});
}

TEST_F(ScrollRectTest, AFingerThatStoppedLeavesNoFling) {
  Down(Middle);
  Move(Middle + Vec2{0, 30});
  Move(Middle + Vec2{0, 130});
  // Holding still lets the speed of the last move fade, so the release leaves the list at 130 - 30
  // = 100.
  Seconds(0.4);
  Up();
  Seconds(1);
  EXPECT_NEAR(list.Offset(AxisY), 100, 0.1);
}

TEST_F(ScrollRectTest, SpringsBackFromEitherEnd) {
  Drag(Middle, Middle - Vec2{0, 600});
  EXPECT_LT(list.Offset(AxisY), -50);
  // The normalized position is 1 at the top and 0 at the bottom, so a value above 1 means pulled
  // past the top.
  EXPECT_GT(list.NormalizedPosition().y, 1);
  ASSERT_TRUE(ComesToRest());
  EXPECT_EQ(list.Offset(AxisY), 0);

  // Fast enough to run past the bottom; the list must still settle at exactly 2400.
  list.SetVelocity({0, 20'000});
  ASSERT_TRUE(ComesToRest());
  EXPECT_EQ(list.Offset(AxisY), 2400);
  EXPECT_EQ(list.NormalizedPosition().y, 0);
}

TEST_F(ScrollRectTest, TheWheelMovesByWholeStepsAndStopsAtTheEnds) {
  Wheel(Middle, -1);
  Wheel(Middle, -1);
  ASSERT_TRUE(ComesToRest());
  // Two notches of 180 each. The nine notches back would be 1620, far more than the 360 there are,
  // and must stop at 0.
  EXPECT_NEAR(list.Offset(AxisY), 360, 0.1);
  Wheel(Middle, 9);
  ASSERT_TRUE(ComesToRest());
  EXPECT_NEAR(list.Offset(AxisY), 0, 0.01);
}

TEST_F(ScrollRectTest, AButtonInTheListIsClickedByATapButNotByADrag) {
  int clicks = 0;
  Instantiate<Button>(Draft{}.Stretch().With<Button>(), list.content).onClick.Add([&] { ++clicks; });
  // 10 is too short to start a drag and remains a tap. 200 becomes a scroll, which takes the press
  // away from the button.
  Drag(Middle, Middle + Vec2{0, 10});
  EXPECT_EQ(clicks, 1);
  Drag(Middle, Middle + Vec2{0, 200});
  EXPECT_EQ(clicks, 1);
  EXPECT_GT(list.Offset(AxisY), 100);
}

TEST_F(ScrollRectTest, NestedListsEachTakeTheDragsOfTheirDirection) {
  auto& inner = Instantiate<ScrollRect>(List({3000, 600}, {.horizontal = true, .vertical = false}).Pin(Anchor::Top),
                                        list.content);
  // Mostly sideways, so the inner list takes the whole drag and the outer one must not use even
  // the 30 upwards. The second drag is the reverse.
  Drag(Middle, Middle + Vec2{-240, 30});
  EXPECT_GT(inner.Offset(AxisX), 150);
  EXPECT_EQ(list.Offset(AxisY), 0);
  Drag(Middle, Middle + Vec2{-30, 240});
  EXPECT_GT(list.Offset(AxisY), 150);
  EXPECT_EQ(inner.Velocity(), Vec2{});
}

TEST_F(ScrollRectTest, TheScrollbarShowsAndSetsThePosition) {
  const Draft track = Draft{"bar"}.Size(40, 600).At(400, 0);
  auto& bar = track.Add<Scrollbar>();
  Show(track.Child(Draft{"handle"}.Stretch().Bind(bar.handle)));
  list.SetScrollbar(AxisY, &bar);
  Frames();
  // The window shows 600 of 3000, a fifth, so the handle is a fifth of the track of 600. At the
  // top its centre is (600 - 120) / 2 = 240 above the middle.
  EXPECT_NEAR(bar.handle->Size().y, 120, 0.01);
  EXPECT_NEAR(bar.handle->LocalPosition().y, 240, 0.01);
  // Starts on the handle, which covers 180 to 300. It can travel 600 - 120 = 480, so 240 downwards
  // is half the way and half of 2400.
  Drag(Middle + Vec2{400, 280}, Middle + Vec2{400, 40});
  EXPECT_NEAR(list.Offset(AxisY), 1200, 0.5);
}

}  // namespace
}  // namespace radever
