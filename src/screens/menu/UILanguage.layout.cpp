#include "screens/menu/UILanguage.h"

#include "ui/kit/Kit.h"

namespace radever {

Draft LanguageLayout() {
  // The half row at the end shows that there is more. The list is tall enough that the dialog hides the settings
  // below it, whose ribbon and close button would otherwise show over its own.
  constexpr float Height = 11.5f * kit::MinTouchSize;
  auto [root, panel, body] = kit::Dialog<UILanguage>({.title = "language"});
  body.Child(kit::ScrollList({kit::ContentWidth, Height}).With<InfiniteScroller>().Bind(panel.scroller));
  return root;
}

}  // namespace radever
