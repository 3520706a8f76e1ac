#include "screens/menu/UILanguage.h"

#include "player/localization/ILocalizationService.h"

namespace radever {

void UILanguage::OnCreate() {
  PopUIPanel::OnCreate();
  scroller->SetDelegate(this);
}

Task<> UILanguage::OnAnimationIn() {
  scroller->ReloadData();
  scroller->JumpToDataIndex(static_cast<int>(GetService<ILocalizationService>().Language().Value()));
  return PopUIPanel::OnAnimationIn();
}

int UILanguage::GetNumberOfCells(InfiniteScroller&) { return LanguageCount; }

IInfiniteScrollerCellView* UILanguage::GetCellView(InfiniteScroller&, int dataIndex, int) {
  auto* item = scroller->GetCellView<LanguageItem>(itemTemplate);
  item->Init(static_cast<LanguageEnum>(dataIndex), GetService<ILocalizationService>().Language());
  return item;
}

}  // namespace radever
