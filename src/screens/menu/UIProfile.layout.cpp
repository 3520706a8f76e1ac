/*
 * Builds the profile dialog: a portrait, a field for the name and a four-column grid that starts
 * empty. The Bind calls fill the panel's fields, and the panel is also handed the layout from
 * which an icon is made.
 */
#include "screens/menu/UIProfile.h"

#include "engine/toolkit/Button.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/InputField.h"
#include "engine/toolkit/Text.h"
#include "player/profile/ProfileWidgets.h"
#include "ui/kit/Kit.h"

namespace radever {

Draft ProfileLayout() {
  // As many of the widest letters as fit the field.
  constexpr int LongestName = 20;

  auto [root, panel, body] = kit::Dialog<UIProfile>({.title = "profile", .spacing = 26});
  panel.iconTemplate = ProfileIconLayout;
  const Draft name = kit::TextField("inputName", kit::ContentWidth, LongestName).Bind(panel.inputName);
  body.Children({
      Draft{"Portrait"}.Size(270, 270).Children({kit::Rays(400), kit::Picture({}, {240, 240}).Bind(panel.imagAvatar)}),
      name.Child(kit::Picture("icon_edit", {52, 52}).Pin(Anchor::Right, -28)),
      kit::Picture("divider"),
      kit::Label("choose_avatar"),
      kit::Grid({.columns = 4, .cell = {190, 190}, .spacing = {20, 20}}).Bind(panel.content),
      kit::Gap(0),
      kit::Button("btnOk", {.text = "ok", .width = 440}).Bind(panel.moreBtnBacks),
  });
  // Needs the bind above to have set inputName. The inset of 96 on the right keeps the text off
  // the edit icon, which is 52 wide and pinned 28 in.
  panel.inputName->textComponent->GetNode().Stretch({40, 12, 96, 6});
  return root;
}

}  // namespace radever
