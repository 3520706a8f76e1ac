/*
 * Builds the avatar cells and the settings row that shows the player's profile. Each layout
 * function adds its component to a draft and binds the child nodes to the component's pointers,
 * which the component later fills from the profile service. The row stays subscribed to name and
 * avatar, so a change made elsewhere shows up in it.
 */
#include "player/profile/ProfileWidgets.h"

#include <fmt/format.h>

#include "engine/toolkit/Image.h"
#include "engine/toolkit/RectMask.h"
#include "engine/toolkit/Text.h"
#include "player/profile/IProfileService.h"
#include "ui/kit/ChosenMark.h"
#include "ui/kit/Kit.h"
#include "ui/panels/IUIService.h"

namespace radever {

class UIProfile;

void ProfileIconItem::InitUI(bool selected) {
  GetNode().SetName(fmt::format("ProfileIconItem{}", id));
  imgIcon->SetSprite(GetService<IProfileService>().GetAvatar(id));
  UpdateUI(selected);
}

void SettingsProfilePanel::OnCreate() {
  GetNode().Require<Button>().onClick.Add(this, [this] { GetService<IUIService>().ShowUI<UIProfile>(); });
  auto& profile = GetService<IProfileService>();
  // Invoking at once fills the picture without waiting for the first change.
  profile.Avatar().RegisterAndInvoke(this, [this, &profile](int id) { avatar->SetSprite(profile.GetAvatar(id)); });
  profile.Name().RegisterAndInvoke(this, [this](const std::string& name) { txtName->SetText(name); });
}

Draft ProfileIconLayout() {
  const Draft cell = kit::Card(190, 190);
  auto& item = cell.Add<ProfileIconItem>();
  cell.Children({
      kit::Picture({}, {156, 156}).Bind(item.imgIcon),
      kit::ChosenMark().Bind(item.goSelected),
  });
  return kit::Pressable("ProfileIconItem", cell);
}

Draft SettingsProfileLayout() {
  const Draft row = kit::Plate("card_gold", {kit::ContentWidth, 190});
  auto& panel = row.Add<SettingsProfilePanel>();
  // The label doesn't wrap, so a long name runs on to the edge of the mask around it and is cut
  // there. The mask's 200 on the left clears the avatar, which ends at 24 + 150 = 174; its 112 on
  // the right clears the icon's 32 + 60 = 92.
  const Draft name =
      kit::DynamicLabel({.size = 50, .align = kit::Align::Left, .wrap = false}).Stretch().Bind(panel.txtName);

  row.Children({
      kit::Picture({}, {150, 150}).Pin(Anchor::Left, 24).Bind(panel.avatar),
      Draft{"Name"}.Stretch({200, 30, 112, 30}).With<RectMask>().Child(name),
      kit::Picture("icon_edit", {60, 60}).Pin(Anchor::Right, -32),
  });
  return kit::Pressable("SettingsProfilePanel", row);
}

}  // namespace radever
