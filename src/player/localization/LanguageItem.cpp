/*
 * Builds and drives one row of the language list. LanguageItemLayout creates the nodes and binds
 * them to the item's pointers, InitUI sets the name that belongs to the row's id, and later calls
 * of UpdateUI touch nothing but the selection mark.
 */
#include "player/localization/LanguageItem.h"

#include "engine/toolkit/Text.h"
#include "player/localization/ILocalizationService.h"
#include "ui/kit/Kit.h"

namespace radever {

void LanguageItem::InitUI(bool selected) {
  // Each name is set in the letter forms of its own language, not those of the selected one.
  TextStyle style = txtLanguage->Style();
  style.language = TagOf(id);
  txtLanguage->SetStyle(std::move(style));
  txtLanguage->SetText(GetService<ILocalizationService>().GetLocalName(id));
  ShowSelected(selected);
}

void LanguageItem::UpdateUI(bool selected) {
  if (selected != lastSelected) ShowSelected(selected);
}

void LanguageItem::ShowSelected(bool selected) {
  objSelected->SetActive(selected);
  // White is for the name on the `tab_on` plate, ink for the name on the plain card.
  txtLanguage->SetColor(selected ? Color::White() : kit::palette::Ink);
}

Draft LanguageItemLayout() {
  constexpr Insets Gap = Insets::Sides(0, 6);
  const Draft root = Draft{}.Size(kit::ContentWidth, kit::MinTouchSize);
  auto& item = root.Add<LanguageItem>();
  const Draft tick = kit::Picture("icon_check_white", {64, 64}).Pin(Anchor::Right, -32);
  // The tick is a child of the plate bound to objSelected, so ShowSelected switches both with one
  // call.
  root.Children({
      kit::Plate("card", {}).Stretch(Gap),
      kit::Plate("tab_on", {}).Stretch(Gap).Child(tick).Bind(item.objSelected),
      kit::DynamicLabel({.size = 46}).Stretch(Insets::Sides(110, 10)).Bind(item.txtLanguage),
  });
  return kit::Pressable("LanguageItem", root);
}

}  // namespace radever
