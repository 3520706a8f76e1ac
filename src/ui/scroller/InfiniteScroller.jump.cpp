/*
 * Works out the scroll position at which a point of the row meets a point of the viewport, then
 * goes there at once or through a routine that moves the list a little each frame. Both ways end
 * in `FinishJump`. Pausing and interrupting only set flags, which the routine reads on its next
 * pass.
 */
#include "ui/scroller/InfiniteScroller.h"
#include "engine/core/Time.h"
#include "engine/task/Wait.h"

// Jumps to a row, at once or along a curve.

namespace radever {

void InfiniteScroller::JumpToDataIndex(int dataIndex) { JumpToDataIndex(dataIndex, {}); }

void InfiniteScroller::JumpToDataIndex(int dataIndex, Jump jump) {
  const float target = JumpTarget(dataIndex, jump);
  // Already there: the completion runs without any tweening signal or update of the views.
  if (Approximately(target, scrollPosition)) {
    jump.jumpComplete();
  } else if (jump.tweenType == TweenType::immediate || jump.tweenTime <= 0 || !IsRunning()) {
    FinishJump(jump, target, false);
  } else {
    StartRoutine(TweenPosition(std::move(jump), target)).Forget();
  }
}

float InfiniteScroller::JumpTarget(int dataIndex, const Jump& jump) {
  const int rows = NumberOfCells();
  const float gap = jump.useSpacing ? options.spacing : 0;
  float intoCell = 0;
  if (jump.cellOffset != 0) {
    const float length = dataIndex >= 0 && dataIndex < rows ? mDelegate->GetCellViewSize(*this, dataIndex) : 0;
    const bool betweenRows = dataIndex > 0 && dataIndex < rows - 1;
    // A row between two others counts the gap on both sides, so its centre stays the centre. For a
    // row of 100 at 1000, a gap of 10, a viewport of 600 and both offsets 0.5, this is 60, the
    // offset -240 and the target 1000 - 240 - 10 = 750, which puts 1050 in the middle.
    intoCell = (length + (betweenRows ? 2 * gap : gap)) * jump.cellOffset;
  }
  if (Approximately(jump.scrollerOffset, 1)) intoCell += options.padding.bottom;
  const float offset = intoCell - ScrollRectSize() * jump.scrollerOffset;

  if (options.loop && rows > 0) return LoopJumpEdge(dataIndex, jump, offset) + offset - gap;
  return std::clamp(GetScrollPositionForDataIndex(dataIndex, CellViewPositionEnum::Before) + offset - gap, 0.f,
                    ScrollSize());
}

/// The row's leading edge in the copy before the middle one (0), in the middle one (1) or in the one after it (2).
float InfiniteScroller::LoopJumpEdge(int dataIndex, const Jump& jump, float offset) {
  const int rows = NumberOfCells();
  const auto edge = [&](int copy) {
    return GetScrollPositionForCellViewIndex(loopFirstCellIndex + dataIndex + (copy - 1) * rows,
                                             CellViewPositionEnum::Before);
  };
  if (jump.loopJumpDirection == LoopJumpDirectionEnum::Closest) {
    // Backwards, so that a tie goes to the later copy.
    return edge(
        std::ranges::min({2, 1, 0}, {}, [&](int copy) { return std::abs(edge(copy) + offset - scrollPosition); }));
  }

  // The small addition makes a position exactly on a trailing edge count as the next cell.
  const int cell = GetCellViewIndexAtPosition(scrollPosition + ScrollRectSize() * jump.scrollerOffset + 0.0001f);
  const int copy = std::min(cell / rows, 2);
  const int step = jump.loopJumpDirection == LoopJumpDirectionEnum::Down ? 1 : -1;
  // Positive if the row lies ahead in the wanted direction. With 5 rows, at cell 7 and going down,
  // row 4 is 2 ahead in the same copy, while row 1 is behind and is taken from the next copy, as
  // cell 11.
  const int cellsAhead = (copy * rows + dataIndex - cell) * step;
  if (cellsAhead > 0) return edge(copy);
  // The row itself, in the outermost copy: there is no copy beyond, so the target lies one group
  // length further on.
  if (cellsAhead == 0 && copy == 1 + step) return edge(copy) + step * singleLoopGroupSize;
  // Going down from copy 2 leads round to copy 0, and going up from copy 0 to copy 2.
  return edge((copy + step + 3) % 3);
}

Task<> InfiniteScroller::TweenPosition(Jump jump, float end) {
  // Leftover inertia would pull against the curve.
  SetVelocity({});
  tweening = true;
  ScrollerTweeningChanged(*this, true);

  float start = scrollPosition, duration = jump.tweenTime, elapsed = 0;
  while (elapsed < duration && !interruptTween) {
    if (!tweenPaused) {
      if (std::exchange(tweenPauseToggledOff, false)) {
        // The list may have been scrolled during the pause, so the curve starts again from where
        // it is now.
        start = scrollPosition;
        duration = tweenPauseNewTweenTime >= 0 ? tweenPauseNewTweenTime : elapsed;
        elapsed = 0;
        // Goes back to the loop condition, so a duration of 0 ends the tween and never reaches the
        // division below.
        continue;
      }
      SetScrollPosition(CurvePosition(jump.tweenType, start, end, elapsed / duration));
      elapsed += Time::UnscaledDelta();
    }
    // Also waits while paused, so an interruption still gets through.
    co_await NextFrame();
  }
  FinishJump(jump, end, true);
}

float InfiniteScroller::CurvePosition(TweenType type, float start, float end, float t) const {
  if (type == TweenType::custom && CustomTweenFunction) return CustomTweenFunction(start, end, t);
  return Lerp(start, end, JumpProgress(type, t));
}

void InfiniteScroller::FinishJump(const Jump& jump, float end, bool animated) {
  if (!std::exchange(interruptTween, false)) {
    // The last step of the curve falls short of the end, so the exact target is set here. An
    // interrupted jump stays where it is, and the flag is used up either way.
    SetScrollPosition(end);
    if (!animated || jump.forceCalculateRange) RefreshActive();
    jump.jumpComplete();
  }
  tweening = false;
  ScrollerTweeningChanged(*this, false);
}

void InfiniteScroller::InterruptTween() {
  // Without the check, the flag would linger and cancel the next jump.
  if (tweening) interruptTween = true;
}

void InfiniteScroller::ToggleTweenPaused(float newTweenTime) {
  // The exchange yields the old state, so the flag is set only by the call that ends a pause.
  tweenPauseToggledOff = std::exchange(tweenPaused, !tweenPaused);
  tweenPauseNewTweenTime = newTweenTime;
}

}  // namespace radever
