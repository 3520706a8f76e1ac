/*
 * Builds the content node, measures the rows and keeps the scroll position in step with the scroll
 * rect. Sizes flow from the delegate through `ReadSizes` into running offsets, on which the
 * container's length, the search for a cell at a position and the jumps rest. Changes of delegate
 * or spacing only set a flag that `OnUpdate` turns into a reload. Scrolling comes back through
 * `OnScrolled`, which stores the position and then brings the views up to date.
 */
#include "ui/scroller/InfiniteScroller.h"

#include <numeric>

#include "engine/toolkit/Layout.h"
#include "engine/toolkit/ScrollRect.h"
#include "engine/toolkit/Scrollbar.h"

namespace radever {

InfiniteScroller::InfiniteScroller() : InfiniteScroller(Options{}) {}

InfiniteScroller::InfiniteScroller(Options options)
    : options(options), axis(options.scrollDirection == ScrollDirectionEnum::Horizontal ? AxisX : AxisY) {}

void InfiniteScroller::OnCreate() {
  scrollRect = &GetNode().GetOrAdd<ScrollRect>();
  // Content that the scroll rect already has is replaced, as the layout below relies on a
  // container with just the two spacers in it.
  if (scrollRect->content) scrollRect->content->DestroyNow();
  BuildContainer();
  scrollRect->content = container;
  scrollRect->SetAxes(axis == AxisX, axis == AxisY);
  scrollbar = scrollRect->GetScrollbar(axis);
  // Recorded so that the first `OnUpdate` doesn't take the initial state for a change.
  lastLoop = options.loop;
  lastScrollRectSize = ScrollRectSize();
}

void InfiniteScroller::BuildContainer() {
  const LinearLayoutGroup::Options line{.spacing = options.spacing,
                                        .padding = options.padding,
                                        .controlWidth = true,
                                        .controlHeight = true,
                                        .expandWidth = true,
                                        .expandHeight = true};
  Draft draft{"Container"};
  // The container is pinned to the edge where the list begins and stretched across it, so a
  // greater length extends it away from that edge only.
  if (axis == AxisX) {
    draft.Anchors(Anchor::BottomLeft, Anchor::TopLeft).Pivot(Anchor::Left).With<HorizontalLayoutGroup>(line);
  } else {
    draft.Anchors(Anchor::TopLeft, Anchor::TopRight).Pivot(Anchor::Top).With<VerticalLayoutGroup>(line);
  }
  draft.Bind(layoutGroup)
      .Children({
          Draft{"First Padding"}.With<LayoutElement>().Bind(firstPadding),
          Draft{"Last Padding"}.With<LayoutElement>().Bind(lastPadding),
      });
  container = &Instantiate(draft, &GetNode());
  // Behind whatever else the template puts on the list, such as a scrollbar.
  container->SetSiblingIndex(0);
}

void InfiniteScroller::OnEnable() { scrollRect->onValueChanged.Add(this, &InfiniteScroller::OnScrolled); }

void InfiniteScroller::OnDisable() {
  scrollRect->onValueChanged.RemoveAll(this);
  // A stopped tween never reaches `FinishJump`, so its flags are reset and its listeners told
  // here.
  StopAllRoutines();
  interruptTween = false;
  if (std::exchange(tweening, false)) ScrollerTweeningChanged(*this, false);
}

void InfiniteScroller::OnUpdate() {
  // A new spacing comes first because its reload keeps the place, and it clears `reloadData` as
  // well. The fraction is read before the rebuild changes the lengths.
  if (std::exchange(updateSpacing, false)) {
    layoutGroup->SetSpacing(options.spacing);
    ReloadData(NormalizedScrollPosition());
  } else if (reloadData) {
    ReloadData();
  }
  // `options.loop` is also switched by a drag when `loopWhileDragging` is off, so the change is
  // noticed here and not only in a setter. `Resize` records both values, so one change leads to
  // one resize.
  if (options.loop != lastLoop || (options.loop && !Approximately(ScrollRectSize(), lastScrollRectSize))) Resize(true);

  const bool moving = LinearVelocity() != 0;
  // Signals only when the state flips, not in each frame of a movement.
  if (std::exchange(scrolling, moving) != moving) ScrollerScrollingChanged(*this, moving);
}

void InfiniteScroller::OnLateUpdate() {
  if (options.maxVelocity > 0 && std::abs(LinearVelocity()) > options.maxVelocity) {
    // Keeps the direction: with a limit of 1000, -1500 becomes -1000.
    SetLinearVelocity(std::copysign(options.maxVelocity, LinearVelocity()));
  }
}

void InfiniteScroller::SetDelegate(IInfiniteScrollerDelegate* source) {
  mDelegate = source;
  reloadData = true;
}

// A missing delegate and a negative count both mean an empty list. The count isn't cached, so it
// can differ from the number of measured cells until the next resize.
int InfiniteScroller::NumberOfCells() { return mDelegate ? std::max(mDelegate->GetNumberOfCells(*this), 0) : 0; }

int InfiniteScroller::DataIndexOf(int cellIndex) {
  const int rows = NumberOfCells();
  // With 5 rows, cell 7 shows row 2. An empty list would mean a division by zero, so the index is
  // passed through.
  return rows == 0 ? cellIndex : cellIndex % rows;
}

void InfiniteScroller::ReloadData(float scrollPositionFactor) {
  // Before its creation there is nothing to build on yet, and the request stands.
  reloadData = !container;
  if (!container) return;
  // All views go first, since `ResetVisibleCellViews` would keep those in range along with their
  // old contents.
  RecycleAllCells();
  if (mDelegate) Resize(false);
  // Written directly, because `SetScrollPosition` skips the scroll rect when the position seems
  // unchanged. A factor of 0.25 with 2000 to scroll gives 500.
  scrollPosition = Clamp01(scrollPositionFactor) * ScrollSize();
  scrollRect->SetOffset(axis, scrollPosition);
  RefreshActive();
}

void InfiniteScroller::Resize(bool keepPosition) {
  lastLoop = options.loop;
  lastScrollRectSize = ScrollRectSize();
  ReadSizes();
  if (options.loop) RepeatSizes();
  cellViewOffsetArray.resize(cellViewSizeArray.size());
  // Running sums: rows of 100 and 50 with a spacing of 10 have sizes 100 and 60, and offsets 100
  // and 160.
  std::partial_sum(cellViewSizeArray.begin(), cellViewSizeArray.end(), cellViewOffsetArray.begin());

  const float trailingPadding = axis == AxisX ? options.padding.right : options.padding.bottom;
  Vec2 size = container->SizeDelta();
  size[axis] = LeadingPadding() + (cellViewOffsetArray.empty() ? 0 : cellViewOffsetArray.back()) + trailingPadding;
  // Must precede `SetScrollPosition`, which clamps to a scroll size taken from the container.
  container->SetSizeDelta(size);
  if (options.loop) PlaceLoopTriggers();

  const float startPosition = options.loop ? loopFirstScrollPosition : 0;
  SetScrollPosition(keepPosition ? scrollPosition : startPosition);
  ResetVisibleCellViews();
  // Views that stayed in range were not added anew and still have their old length.
  for (IInfiniteScrollerCellView* view : activeCellViews) ApplyLength(*view);
  SetScrollbarVisibility(options.scrollbarVisibility);
}

void InfiniteScroller::ReadSizes() {
  cellViewSizeArray.clear();
  for (int row = 0; row < NumberOfCells(); ++row) {
    cellViewSizeArray.push_back(mDelegate->GetCellViewSize(*this, row) + (row > 0 ? layoutGroup->Spacing() : 0));
  }
  // Summed before `Resize` repeats the sizes for loop mode, so it covers the rows once.
  singleLoopGroupSize = std::accumulate(cellViewSizeArray.begin(), cellViewSizeArray.end(), 0.f);
}

void InfiniteScroller::SetSpacing(float spacing) {
  options.spacing = spacing;
  // Going back to the spacing in use cancels a pending reload. Before creation there is no layout
  // group, and `BuildContainer` picks up the option.
  updateSpacing = layoutGroup && !Approximately(spacing, layoutGroup->Spacing());
}

void InfiniteScroller::SetScrollbarVisibility(ScrollbarVisibilityEnum visibility) {
  using enum ScrollbarVisibilityEnum;
  options.scrollbarVisibility = visibility;
  if (!scrollbar) return;
  // Compares the cells without padding; a looped list never needs a scrollbar.
  const bool needed = !options.loop && !cellViewOffsetArray.empty() && cellViewOffsetArray.back() >= ScrollRectSize();
  // `Never` hides a bar that is needed, `Always` shows one that isn't, and `OnlyIfNeeded` follows
  // the need.
  const bool shown = needed ? visibility != Never : visibility == Always;
  scrollbar->SetActive(shown);
  scrollRect->SetScrollbar(axis, shown ? scrollbar.Get() : nullptr);
}

float InfiniteScroller::LeadingPadding() const { return axis == AxisX ? options.padding.left : options.padding.top; }

float InfiniteScroller::ScrollRectSize() const { return GetNode().Size()[axis]; }

// Content of 2600 in a viewport of 600 leaves 2000; content shorter than the viewport gives 0,
// which pins the list to its start.
float InfiniteScroller::ScrollSize() const { return std::max(container->Size()[axis] - ScrollRectSize(), 0.f); }

float InfiniteScroller::NormalizedScrollPosition() const {
  return scrollPosition > 0 && ScrollSize() > 0 ? scrollPosition / ScrollSize() : 0;
}

void InfiniteScroller::SetScrollPosition(float position) {
  position = std::clamp(position, 0.f, ScrollSize());
  // Leaves the views alone; a caller that needs them at once has to call `RefreshActive` too.
  if (Approximately(position, scrollPosition)) return;
  scrollPosition = position;
  scrollRect->SetOffset(axis, position);
}

void InfiniteScroller::SetScrollPositionImmediately(float position) {
  SetScrollPosition(position);
  RefreshActive();
}

void InfiniteScroller::OnScrolled(Vec2 normalized) {
  // The offset, since a normalized float is too coarse for a long list.
  scrollPosition = std::clamp(scrollRect->Offset(axis), 0.f, ScrollSize());
  // Listeners run before the views change and still see the previous active range.
  ScrollerScrolled(*this, normalized, scrollPosition);
  RefreshActive();
}

int InfiniteScroller::GetCellViewIndexAtPosition(float position) const {
  if (cellViewOffsetArray.empty()) return 0;
  const float padding = LeadingPadding();
  const float reach = position + (padding != 0 ? 1.00001f : 0);
  // A binary search for the first cell whose trailing edge isn't before the position, which needs
  // ascending offsets. With offsets 100, 210, 320 and no padding, 100 gives cell 0 and 150 gives
  // cell 1. The last cell is left out of the search, so 900 gives cell 2 and the result is always
  // a valid index.
  const auto cell = std::partition_point(cellViewOffsetArray.begin(), cellViewOffsetArray.end() - 1,
                                         [&](float offset) { return offset + padding < reach; });
  return static_cast<int>(cell - cellViewOffsetArray.begin());
}

float InfiniteScroller::GetScrollPositionForCellViewIndex(int cellViewIndex, CellViewPositionEnum insertPosition) {
  const auto& offsets = cellViewOffsetArray;
  if (NumberOfCells() == 0) return 0;
  const bool before = insertPosition == CellViewPositionEnum::Before;
  const int cell = std::max(cellViewIndex, 0);
  if (cell == 0 && before) return LeadingPadding();
  if (cell >= std::ssize(offsets)) return offsets.size() < 2 ? 0 : offsets[offsets.size() - 2];
  // With those offsets, a spacing of 10 and no padding, cell 2 begins at 210 + 10 = 220 and ends
  // at 320.
  return LeadingPadding() + (before ? offsets[cell - 1] + options.spacing : offsets[cell]);
}

float InfiniteScroller::GetScrollPositionForDataIndex(int dataIndex, CellViewPositionEnum insertPosition) {
  // In loop mode the middle copy is meant: with 5 rows, row 2 is cell 7.
  return GetScrollPositionForCellViewIndex(dataIndex + (options.loop ? NumberOfCells() : 0), insertPosition);
}

Vec2 InfiniteScroller::Velocity() const { return scrollRect->Velocity(); }

void InfiniteScroller::SetVelocity(Vec2 velocity) { scrollRect->SetVelocity(velocity); }

void InfiniteScroller::SetLinearVelocity(float speed) { SetVelocity(axis == AxisX ? Vec2{speed, 0} : Vec2{0, speed}); }

void InfiniteScroller::OnPointerDown(const PointerEvent&) {
  if (options.interruptTweeningOnPointerDown) InterruptTween();
}

void InfiniteScroller::OnBeginDrag(const PointerEvent&) {
  dragging = true;
  // Only the first finger saves the loop setting; a second one would save the value already
  // switched off below.
  if (++dragFingerCount > 1) return;
  loopBeforeDrag = options.loop;
  if (!options.loopWhileDragging) options.loop = false;
  if (options.interruptTweeningOnDrag) InterruptTween();
}

void InfiniteScroller::OnEndDrag(const PointerEvent&) {
  dragging = false;
  dragFingerCount = std::max(dragFingerCount - 1, 0);
  // If this turns the loop on again, the next `OnUpdate` lays the cells out anew.
  options.loop = loopBeforeDrag;
}

}  // namespace radever
