/*
 * The start of a drag stops a running tween and takes the row whose view lies nearest to this node
 * as the current one. The end of the drag compares two pointer positions for the direction, and
 * has the scroller jump to the neighbouring row. The signal goes out from that jump's completion.
 */
#include "ui/scroller/FlickSnap.h"

#include "engine/toolkit/ScrollRect.h"

namespace radever {

void FlickSnap::OnCreate() { scroller = &GetNode().Require<InfiniteScroller>(); }

void FlickSnap::OnStart() { scroller->GetScrollRect().IgnoreWheel(); }

void FlickSnap::OnBeginDrag(const PointerEvent& event) {
  scroller->InterruptTween();
  isDragging = true;
  dragStartPosition = event.position;
  if (const auto* view = NearestView()) currentIndex = view->DataIndex();
}

void FlickSnap::OnEndDrag(const PointerEvent& event) {
  if (!std::exchange(isDragging, false)) return;
  // A flick that was over in one move has a direction only as seen from the press.
  const Vec2 origin = event.position == dragStartPosition ? event.pressPosition : dragStartPosition;
  // A movement of zero or more along the axis steps back: from row 4, +30 leads to row 3 and -30
  // to row 5.
  const int step = (event.position - origin)[scroller->ScrollAxis()] >= 0 ? -1 : 1;
  const int target = std::clamp(currentIndex + step, 0, std::max(scroller->NumberOfCells() - 1, 0));
  // Beyond the first or last row the clamp leaves the target where it was; no jump starts then,
  // and the velocity stays as it is.
  if (target == currentIndex && IsPulledPastAnEnd()) return Announce(target);

  scroller->SetVelocity({});
  scroller->JumpToDataIndex(target, {.tweenType = options.snapTweenType,
                                     .tweenTime = options.snapTweenTime,
                                     .jumpComplete = {this, [this, target] { Announce(target); }}});
}

const IInfiniteScrollerCellView* FlickSnap::NearestView() const {
  const IInfiniteScrollerCellView* nearest = nullptr;
  float least = std::numeric_limits<float>::infinity();
  for (const auto* view : GetNode().GetAllInChildren<IInfiniteScrollerCellView>()) {
    const float distance = glm::distance(view->SceneObject().Position(), GetNode().Position());
    // A view in the pool is inactive and must not win.
    if (!view->Active() || distance > least) continue;
    nearest = view;
    least = distance;
  }
  return nearest;
}

bool FlickSnap::IsPulledPastAnEnd() const {
  const Vec2 position = scroller->GetScrollRect().NormalizedPosition();
  return position != glm::clamp(position, 0.f, 1.f);
}

void FlickSnap::Announce(int dataIndex) {
  if (auto* view = scroller->GetCellViewAtDataIndex(dataIndex)) OnSnapComplete(*view);
}

}  // namespace radever
