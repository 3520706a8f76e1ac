#pragma once

#include "events/tour/WeekViews.h"
#include "ui/panels/AbstractUIPanel.h"
#include "ui/scroller/InfiniteScroller.h"

namespace radever {

class Button;
class ITreasureTourService;
class Text;

/// The tour as a road that winds upwards, from which its next level is started. Each showing decides anew whether the
/// tour is offline.
class UITreasureTourMap final : public AbstractUIPanel, public IInfiniteScrollerDelegate {
 public:
  void OnESCClick() override;

  int GetNumberOfCells(InfiniteScroller&) override;
  float GetCellViewSize(InfiniteScroller&, int dataIndex) override;
  IInfiniteScrollerCellView* GetCellView(InfiniteScroller&, int dataIndex, int cellIndex) override;

  Button* btnBack = nullptr;
  Button* btn2Current = nullptr;
  Button* btnPlay = nullptr;
  Text* txtPlayBtn = nullptr;
  Node* goTimer = nullptr;
  InfiniteScroller* scroller = nullptr;
  CellTemplate cellTemplate;

 private:
  void OnCreate() override;
  Task<> OnAnimationIn() override;
  Task<> OnAnimationOut() override { co_return; }

  void JumpToCurrent(float seconds);
  void OnCellVisibilityChanged(IInfiniteScrollerCellView& view);
  void OnPlayClick();

  ServiceRef<ITreasureTourService> tour{this};
};

/// Shows the week's scenery at the foot of the map on its node's `Image`.
class TreasureTourMapBtmBg final : public WeekView {
 public:
  explicit TreasureTourMapBtmBg(Sprite defaultBtmBg) : defaultBtmBg(std::move(defaultBtmBg)) {}

 private:
  void Refresh() override;

  Sprite defaultBtmBg;
};

}  // namespace radever
