#pragma once

#include "player/localization/LanguageEnum.h"
#include "ui/scroller/InfiniteScrollerCellView.h"
#include "ui/widgets/BindablePropertyButton.h"

namespace radever {

class Text;

/// A row of the language list: the language's own name, marked while it is the selected one.
class LanguageItem : public BindablePropertyButton<LanguageEnum>, public IInfiniteScrollerCellView {
 public:
  LanguageItem() { cellIdentifier = "LanguageItem"; }

  Text* txtLanguage = nullptr;
  Node* objSelected = nullptr;

 private:
  void InitUI(bool selected) override;
  void UpdateUI(bool selected) override;
  void ShowSelected(bool selected);
};

/// As wide as its list, and 126 high with the gap to the next row.
Draft LanguageItemLayout();

}  // namespace radever
