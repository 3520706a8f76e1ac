#include "screens/menu/UILanguage.h"

#include "ui/kit/Kit.h"

namespace radever {

Draft LanguageLayout() {
  // The half row at the end shows that there is more.
  constexpr float Height = 9.5f * kit::MinTouchSize;
  auto [root, panel, body] = kit::Dialog<UILanguage>({.title = "language"});
  body.Child(kit::ScrollList({kit::ContentWidth, Height}).With<InfiniteScroller>().Bind(panel.scroller));
  return root;
}

}  // namespace radever
