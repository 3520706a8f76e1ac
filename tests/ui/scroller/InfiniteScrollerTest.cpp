/*
 * Checks a list that keeps views just for the rows in sight and reuses them as it scrolls. A small
 * delegate supplies the count, the length and the row views, and tests change its fields before a
 * reload or a resize. Results are read back as the rows shown, the distance from the viewport's
 * top and the scroll position. Jumps, looping and page snapping build on the same list, and the
 * jump curves are tested by themselves at the end.
 */
#include "ui/scroller/InfiniteScroller.h"

#include "engine/core/Time.h"
#include "engine/toolkit/Inspection.h"
#include "engine/toolkit/ScrollRect.h"
#include "engine/toolkit/Scrollbar.h"
#include "support/CanvasTest.h"
#include "ui/scroller/FlickSnap.h"

namespace radever {
namespace {

using testing::ElementsAre;
using enum CellViewPositionEnum;

struct Row : InfiniteScrollerCellView {};
struct Heading : InfiniteScrollerCellView {};

// Changing a field has no effect by itself: the scroller takes the new values on a reload or a
// resize.
struct Rows : IInfiniteScrollerDelegate {
  int GetNumberOfCells(InfiniteScroller&) override { return count; }
  float GetCellViewSize(InfiniteScroller&, int) override { return length; }
  IInfiniteScrollerCellView* GetCellView(InfiniteScroller& scroller, int, int) override {
    return scroller.GetCellView<Row>(rowTemplate);
  }

  int count = 0;
  float length = 100;
  CellTemplate rowTemplate = [] { return Draft{"row"}.With<Row>(); };
};

class InfiniteScrollerTest : public CanvasTest {
 protected:
  /// A viewport of 350 each way, in the middle of the screen.
  InfiniteScroller& List(int count, InfiniteScroller::Options options = {}) {
    // The previous list goes first, so that touches meet a single one. `rows.length` is left as it
    // is and must be set before the call.
    if (list) list->GetNode().DestroyNow();
    rows.count = count;
    list = &Show(Draft{"list"}.Size(350, 350).With<InfiniteScroller>(options)).Require<InfiniteScroller>();
    list->SetDelegate(&rows);
    Frames();
    return *list;
  }
  std::vector<int> Shown() const {
    std::vector<int> shown;
    // Views put aside for reuse are not running and are skipped. The rest come in the order of the
    // node tree, which lets a test check that order too.
    for (const Row* row : list->GetNode().GetAllInChildren<Row>()) {
      if (row->IsRunning()) shown.push_back(row->DataIndex());
    }
    return shown;
  }
  /// From the viewport's top edge down to the row's.
  float TopOf(int dataIndex) const {
    // Screen y grows upwards, so the difference of the upper edges is positive for a row below the
    // viewport's top. The row must have a view.
    return ScreenRectOf(list->GetNode()).Max().y -
           ScreenRectOf(list->GetCellViewAtDataIndex(dataIndex)->SceneObject()).Max().y;
  }

  Rows rows;
  InfiniteScroller* list = nullptr;
};

TEST_F(InfiniteScrollerTest, OnlyRowsInSightHaveViewsAndEachSitsWhereItsOffsetSays) {
  List(1000, {.spacing = 10, .padding = {.top = 20, .bottom = 30}});
  EXPECT_THAT(Shown(), ElementsAre(0, 1, 2, 3));
  // Top padding, 1000 rows with their gaps, less the gap after the last, and bottom padding, less
  // the viewport's 350: 109690.
  EXPECT_EQ(list->ScrollSize(), 20 + 1000 * 110 - 10 + 30 - 350);

  int made = 0, reused = 0;
  list->CellViewInstantiated.Add([&] { ++made; });
  list->CellViewReused.Add([&] { ++reused; });
  // The viewport now spans 125 to 475. Row 0 ended at 120 and gives its view to row 4, which
  // starts at 460, so nothing new is made.
  list->SetScrollPositionImmediately(125);
  EXPECT_THAT(Shown(), ElementsAre(1, 2, 3, 4));
  EXPECT_EQ(std::pair(made, reused), std::pair(0, 1));

  for (const float position : {5500.f, 5290.f, list->ScrollSize(), 0.f}) {
    list->SetScrollPosition(position);
    Frames();
    EXPECT_TRUE(std::ranges::is_sorted(Shown()));
    // Row 50 starts at 20 + 50 * 110 = 5520, so at position 5500 its top is 20 below the
    // viewport's.
    for (const int row : Shown()) EXPECT_NEAR(TopOf(row), 20 + row * 110 - position, 0.1) << row;
  }
  // However far the jumps went, one more view at most was needed.
  EXPECT_LE(made, 1);
}

TEST_F(InfiniteScrollerTest, EdgesBelongToTheCellBeforeThem) {
  List(5, {.spacing = 10});
  EXPECT_EQ(list->GetCellViewIndexAtPosition(100), 0);
  // The gap belongs to the cell after it: 100 is still cell 0, 100.5 is cell 1. A position far
  // past the end gives the last cell.
  EXPECT_EQ(list->GetCellViewIndexAtPosition(100.5f), 1);
  EXPECT_EQ(list->GetCellViewIndexAtPosition(9999), 4);

  List(5, {.spacing = 10, .padding = {.top = 20}});
  EXPECT_EQ(list->GetCellViewIndexAtPosition(119.5f), 1);
  // 20 of padding and two steps of 110 make 240. The index -3 below counts as row 0, which ends at
  // 20 + 100 = 120.
  EXPECT_EQ(list->GetScrollPositionForCellViewIndex(2, Before), 240);
  EXPECT_EQ(list->GetScrollPositionForCellViewIndex(-3, After), 120);
  EXPECT_EQ(list->GetScrollPositionForCellViewIndex(5, Before), 430);
}

TEST_F(InfiniteScrollerTest, NoRowsOneRowAndRowsOfNoLengthAreHarmless) {
  for (const bool loop : {false, true}) {
    for (const auto& [count, length] : {std::pair{0, 100.f}, {1, 100.f}, {1, 0.f}, {5, 0.f}}) {
      rows.length = length;
      List(count, {.loop = loop});
      Drag(Middle, Middle + Vec2{0, 150});
      // Row 3 does not exist in the lists of none or one, and the jump must cope with that as
      // well.
      list->JumpToDataIndex(3, {.cellOffset = 1, .loopJumpDirection = LoopJumpDirectionEnum::Down});
      list->ToggleLoop();
      Seconds(0.2);
      EXPECT_EQ(Shown().empty(), count == 0);
      // With nothing to scroll, a plain division by the scroll size would give no finite number.
      EXPECT_TRUE(std::isfinite(list->NormalizedScrollPosition()));
    }
  }
  EXPECT_EQ(List(1).GetScrollPositionForCellViewIndex(1, Before), 0);
}

TEST_F(InfiniteScrollerTest, ResizingKeepsThePlaceAndTakesNewLengthsAndCounts) {
  List(50).SetScrollPositionImmediately(450);
  rows.length = 200;
  list->Resize(true);
  Frames();
  // The position stays at 450 while the rows double, so the viewport covers 450 to 800: the end of
  // row 2 and all of row 3, which starts at 600, 150 down.
  EXPECT_THAT(Shown(), ElementsAre(2, 3));
  EXPECT_NEAR(TopOf(3), 150, 0.1);

  list->ClearAll();
  Frames();
  EXPECT_TRUE(Shown().empty());
  // Reloads at the far end: 50 rows of 200 make 10000, and the last 350 touch rows 48 and 49.
  list->ReloadData(1);
  EXPECT_THAT(Shown(), ElementsAre(48, 49));
  rows.count = 0;
  list->Resize(true);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(InfiniteScrollerTest, AWrongTemplateOrASharedIdentifierIsLogged) {
  List(1);
  EXPECT_EQ(list->GetCellView<Heading>(rows.rowTemplate), nullptr);
  EXPECT_TRUE(log.Contains("must implement IInfiniteScrollerCellView"));
  rows.count = 0;
  // Reloading without rows sets the Row's view aside, so the Heading asked for next meets another
  // class under the same identifier.
  list->ReloadData();
  EXPECT_NE(list->GetCellView<Heading>([] { return Draft{}.With<Heading>(); }), nullptr);
  EXPECT_TRUE(log.Contains("Please use cellIdentifier to distinguish different cell view types."));
}

TEST_F(InfiniteScrollerTest, TheScrollbarShowsOnlyWhenItIsNeededAndTheSpeedIsCapped) {
  const Draft draft = Draft{}.Size(350, 350), track = Draft{};
  auto& bar = track.Add<Scrollbar>();
  draft.Child(track.Child(Draft{}.Bind(bar.handle))).Add<ScrollRect>().SetScrollbar(AxisY, &bar);
  list = &Show(draft.With<InfiniteScroller>({.maxVelocity = 300})).Require<InfiniteScroller>();
  list->SetDelegate(&rows);
  // Three rows are 300 high and fit in 350, so the bar hides; forty need it.
  for (const int count : {3, 40}) {
    rows.count = count;
    list->ReloadData();
    EXPECT_EQ(bar.IsRunning(), count == 40);
  }
  list->SetLinearVelocity(5000);
  Frames();
  EXPECT_TRUE(list->IsScrolling());
  EXPECT_LE(list->LinearVelocity(), 300);
}

TEST_F(InfiniteScrollerTest, AnImmediateJumpCentresTheRowAndStopsAtTheEnd) {
  List(100, {.spacing = 10});
  std::vector<bool> tweening;
  int completed = 0;
  list->ScrollerTweeningChanged.Add([&](InfiniteScroller&, bool on) { tweening.push_back(on); });
  // The second jump starts where it should end, and must still report that it is complete.
  for (int twice = 0; twice < 2; ++twice) {
    list->JumpToDataIndex(40, {.scrollerOffset = 0.5f, .cellOffset = 0.5f, .jumpComplete = [&] { ++completed; }});
    Frames();
  }
  // Half of the viewport less half of the row: 175 - 50 = 125.
  EXPECT_NEAR(TopOf(40), 125, 0.1);
  EXPECT_EQ(completed, 2);
  EXPECT_THAT(tweening, ElementsAre(false));
  list->JumpToDataIndex(99);
  // Row 99 cannot come to the top, so the position stops at the scroll size.
  EXPECT_EQ(list->ScrollPosition(), list->ScrollSize());
}

TEST_F(InfiniteScrollerTest, AnAnimatedJumpRunsInUnscaledTimeAndCanBePausedOrCutShort) {
  List(100, {.interruptTweeningOnPointerDown = true});
  Time::SetScale(0);
  int completed = 0;
  const InfiniteScroller::Jump slowly{
      .tweenType = TweenType::linear, .tweenTime = 1, .jumpComplete = [&] { ++completed; }};
  list->JumpToDataIndex(60, slowly);
  Frames(30);
  // Row 60 starts at 6000 and half of the second has passed, so 3000 is due, give or take one
  // frame of 100.
  EXPECT_NEAR(list->ScrollPosition(), 3000, 101);
  list->ToggleTweenPaused();
  Frames(60);
  EXPECT_NEAR(list->ScrollPosition(), 3000, 101);
  // The argument is the time left for the rest of the way, which nine frames are enough to cover.
  list->ToggleTweenPaused(0.1f);
  Frames(9);
  EXPECT_EQ(list->ScrollPosition(), 6000);

  list->JumpToDataIndex(0, slowly);
  Tap(Middle);
  EXPECT_FALSE(list->IsTweening());
  list->JumpToDataIndex(0, slowly);
  list->SetActive(false);
  EXPECT_FALSE(list->IsTweening());
  list->SetActive(true);
  Frames(90);
  EXPECT_GT(list->ScrollPosition(), 5000);
  // Only the jump that arrived calls back. The two that were cut short, by a touch and by
  // switching the list off, do not.
  EXPECT_EQ(completed, 1);
}

TEST_F(InfiniteScrollerTest, ALoopWrapsByOneCopyAndKeepsItsRowsAndSpeed) {
  EXPECT_EQ(List(1, {.loop = true}).ScrollSize(), 700 - 350);

  List(10, {.spacing = 10, .loop = true});
  for (const auto& [beyond, wrapped] : {std::pair{2250.f, 1150.f}, {700.f, 1800.f}}) {
    // With wrapping off, the list can rest beyond its range, which shows the rows to expect.
    // Setting the same position again with wrapping on then moves it by one copy of 10 * 110 =
    // 1100, as from 2250 to 1150.
    list->IgnoreLoopJump(true);
    list->SetScrollPositionImmediately(beyond);
    const auto before = Shown();
    list->IgnoreLoopJump(false);
    list->SetLinearVelocity(77);
    list->SetScrollPositionImmediately(beyond);
    EXPECT_EQ(list->ScrollPosition(), wrapped);
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(list->LinearVelocity(), 77);
  }
}

TEST_F(InfiniteScrollerTest, ALoopedJumpPicksTheCopyByItsDirection) {
  using enum LoopJumpDirectionEnum;
  // Wrapping is off, so the position still tells which copy was chosen.
  List(10, {.loop = true}).IgnoreLoopJump(true);
  // A copy is 1000 long. From 1150, row 9 is nearest at 900, but going down it is met at 1900.
  // From 1000, row 5 is as near at 500 as at 1500, and the later one wins. Down from 2150 there is
  // no further row 0, so the jump goes round to 0.
  const std::tuple<float, int, LoopJumpDirectionEnum, float> cases[]{
      {1150, 9, Closest, 900}, {1000, 5, Closest, 1500}, {1150, 9, Down, 1900}, {1150, 0, Down, 2000},
      {1150, 0, Up, 1000},     {1150, 5, Up, 500},       {2150, 0, Down, 0},    {150, 5, Up, 2500},
  };
  for (const auto& [from, row, direction, to] : cases) {
    list->SetScrollPositionImmediately(from);
    list->JumpToDataIndex(row, {.loopJumpDirection = direction});
    EXPECT_EQ(list->ScrollPosition(), to) << from << " to row " << row;
  }
}

TEST_F(InfiniteScrollerTest, AFlickOfAnyLengthTurnsExactlyOnePage) {
  // A row as long as the viewport makes each row a page.
  rows.length = 350;
  List(3, {.scrollDirection = ScrollDirectionEnum::Horizontal});
  std::vector<int> settled;
  list->GetNode().Add<FlickSnap>().OnSnapComplete.Add([&](auto& view) { settled.push_back(view.DataIndex()); });
  // Dragging 200 to the right on page 0 stays there. A quick 40 to the left turns to page 1, and
  // 520, more than a page, turns just one further. The next 200 stays on the last page, and 90
  // back returns to page 1.
  for (const auto& [distance, moves] : {std::pair{200, 6}, {-40, 1}, {-520, 6}, {-200, 6}, {90, 6}}) {
    Drag(Middle, Middle + Vec2{distance, 0}, moves);
    Seconds(1);
    EXPECT_NEAR(list->GetScrollRect().Offset(AxisX), 350 * settled.back(), 0.01);
  }
  EXPECT_THAT(settled, ElementsAre(0, 1, 2, 2, 1));
}

TEST(JumpCurves, RunFromStartToEndThroughKnownPoints) {
  using enum TweenType;
  // Runs over the enum by number, so `custom` has to remain its last value.
  for (int type = 0; type <= static_cast<int>(custom); ++type) {
    EXPECT_NEAR(JumpProgress(TweenType{type}, 0), 0, 0.001) << type;
    EXPECT_NEAR(JumpProgress(TweenType{type}, 1), 1, 0.001) << type;
  }
  // Points worked out from the formulas, such as 1 - 0.75^2 = 0.4375 for easeOutQuad. Values below
  // 0 or above 1 are right for the back, elastic and spring curves, which overshoot.
  const std::tuple<TweenType, float, float> points[]{
      {easeOutQuad, 0.25f, 0.4375f},     {easeInOutQuart, 0.75f, 0.96875f},  {easeInOutSine, 0.25f, 0.146447f},
      {easeOutExpo, 0.2f, 0.75f},        {easeOutCirc, 0.4f, 0.8f},          {easeOutBounce, 0.5f, 0.765625f},
      {easeInOutBack, 0.25f, -0.09968f}, {easeOutElastic, 0.15f, 1.353553f}, {spring, 0.5f, 1.051016f},
  };
  for (const auto& [type, t, progress] : points)
    EXPECT_NEAR(JumpProgress(type, t), progress, 0.0002) << static_cast<int>(type);
}

}  // namespace
}  // namespace radever
