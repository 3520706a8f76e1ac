#pragma once

#include "ui/scroller/InfiniteScroller.h"

namespace radever {

/// Turns every drag of the `InfiniteScroller` on its node into a step of exactly one row. The wheel, which would leave
/// the list between rows, is switched off.
class FlickSnap : public Component, public DragHandler {
 public:
  struct Options {
    TweenType snapTweenType = TweenType::easeOutQuad;
    float snapTweenTime = 0.2f;
  };

  FlickSnap() = default;
  explicit FlickSnap(Options options) : options(options) {}

  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  /// With the view that a flick settled on; not for a snap that was interrupted.
  Signal<IInfiniteScrollerCellView&> OnSnapComplete;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  const IInfiniteScrollerCellView* NearestView() const;
  bool IsPulledPastAnEnd() const;
  void Announce(int dataIndex);

  Options options;
  InfiniteScroller* scroller = nullptr;
  bool isDragging = false;
  Vec2 dragStartPosition{};
  int currentIndex = 0;
};

}  // namespace radever
