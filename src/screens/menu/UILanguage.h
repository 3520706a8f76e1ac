#pragma once

#include "player/localization/LanguageItem.h"
#include "ui/panels/PopUIPanel.h"
#include "ui/scroller/InfiniteScroller.h"

namespace radever {

/// Lists every language, opening at the present one. A press switches at once, and the list stays open.
class UILanguage final : public PopUIPanel, public IInfiniteScrollerDelegate {
 public:
  InfiniteScroller* scroller = nullptr;

 private:
  void OnCreate() override;
  Task<> OnAnimationIn() override;

  int GetNumberOfCells(InfiniteScroller&) override;
  float GetCellViewSize(InfiniteScroller&, int) override { return itemTemplate.Size().y; }
  IInfiniteScrollerCellView* GetCellView(InfiniteScroller&, int dataIndex, int) override;

  CellTemplate itemTemplate = LanguageItemLayout;
};

}  // namespace radever
