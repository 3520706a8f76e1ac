#include "ui/scroller/InfiniteScroller.h"
#include "engine/toolkit/Layout.h"

// Loop mode: the rows are laid out several times over, and the view is kept near the middle copy.

namespace radever {
namespace {

/// Rows shorter than this together could never fill a viewport, so they are copied no more than they must be.
constexpr float ShortestLoop = 1;

}  // namespace

void InfiniteScroller::SetLoop(bool on) {
  if (std::exchange(options.loop, on) == on || !container) return;
  const float position = scrollPosition;
  Resize(false);
  SetScrollPosition(position + (on ? loopFirstScrollPosition : -loopFirstScrollPosition));
}

void InfiniteScroller::RepeatSizes() {
  const int rows = static_cast<int>(cellViewSizeArray.size());
  const bool needsFilling = singleLoopGroupSize >= ShortestLoop && singleLoopGroupSize < ScrollRectSize();
  const int toFill = needsFilling ? static_cast<int>(std::ceil(ScrollRectSize() / singleLoopGroupSize)) : 0;
  const int copiesEachSide = (toFill + 1) / 2 + 1;
  loopFirstCellIndex = rows * copiesEachSide;
  loopLastCellIndex = loopFirstCellIndex + rows - 1;

  for (int cell = rows; cell < rows * (2 * copiesEachSide + 1); ++cell) {
    const int row = cell % rows;
    cellViewSizeArray.push_back(cellViewSizeArray[row] + (row == 0 ? layoutGroup->Spacing() : 0));
  }
}

void InfiniteScroller::PlaceLoopTriggers() {
  using enum CellViewPositionEnum;
  const float halfGap = options.spacing / 2;
  loopFirstScrollPosition = GetScrollPositionForCellViewIndex(loopFirstCellIndex, Before) + halfGap;
  loopLastScrollPosition = GetScrollPositionForCellViewIndex(loopLastCellIndex, After) - ScrollRectSize() + halfGap;
  loopFirstJumpTrigger = loopFirstScrollPosition - ScrollRectSize();
  loopLastJumpTrigger = loopLastScrollPosition + ScrollRectSize();
}

void InfiniteScroller::WrapAround() {
  if (scrollPosition >= loopFirstJumpTrigger && scrollPosition <= loopLastJumpTrigger) return;
  const float copyLength = singleLoopGroupSize + options.spacing;
  const Vec2 velocity = Velocity();
  SetScrollPosition(scrollPosition + (scrollPosition < loopFirstJumpTrigger ? copyLength : -copyLength));
  SetVelocity(velocity);
}

}  // namespace radever
