#include "screens/menu/SettingControls.h"

#include "engine/toolkit/Dropdown.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Layout.h"
#include "engine/toolkit/Text.h"
#include "ui/kit/Kit.h"

namespace radever {
namespace {

constexpr float DropdownWidth = 320;

Draft ToggleDisc(std::string name, const std::string& subject, BoolSetting setting) {
  const Draft disc = kit::Disc(std::move(name), {.icon = "icon_" + subject, .size = 156});
  disc.Child(kit::Picture("off_slash").At(0, 5).Inactive().Bind(disc.Add<SettingToggle>(setting).goSplash));
  return kit::Column({.spacing = 0}, {disc, kit::Label(subject, {.style = kit::Style::Small, .width = 256})});
}

Draft SwitchRow(std::string name, const std::string& subject, BoolSetting setting) {
  const Draft control{std::move(name)};
  return kit::SettingRow("icon_" + subject, subject, kit::DressSwitch(control, control.Add<SettingSwitch>(setting)));
}

Draft DropdownRow(const std::string& label, bool chosen) {
  const Draft row = Draft{label}.Size(DropdownWidth - 24, kit::MinTouchSize);
  if (chosen) row.Child(kit::Plate("tab_on", {}).Stretch(Insets::Sides(0, 8)));
  const Draft text = kit::DynamicLabel({.size = 40, .color = chosen ? Color::White() : kit::palette::Ink});
  text->Require<Text>().SetText(label);
  return row.Child(text.Stretch(Insets::Sides(14, 10)));
}

}  // namespace

Draft SettingTogglesLayout() {
  return kit::Row({.spacing = 16}, {
                                       ToggleDisc("Music", "music", &ISettingsDataService::Music),
                                       ToggleDisc("Sound", "sound", &ISettingsDataService::Sound),
                                       ToggleDisc("Vibration", "vibration", &ISettingsDataService::Vibrate),
                                   });
}

Draft VibrationPowerLayout() {
  const Draft box = kit::Plate("tab_off", {DropdownWidth, 92}).Named("VibrationPowerDropDown");
  auto& dropdown = box.Add<Dropdown>();
  dropdown.SetMinHitSize(kit::MinTouchSize);
  dropdown.rowTemplate = DropdownRow;
  auto& power = box.Add<VibrationPowerDropDown>();

  const Draft list = kit::Plate("card_gold", {DropdownWidth, 0})
                         .With<VerticalLayoutGroup>({.padding = Insets::Sides(12, 8)})
                         .With<ContentSizeFitter>({.height = true});
  box.Children({
      kit::DynamicLabel({.size = 40}).Stretch({20, 2, 76, 4}).Bind(dropdown.caption),
      kit::Picture("icon_right", {48, 48}).Anchored(Anchor::Right).At(-46, 0).Rotated(-90).Bind(power.pointer),
      list.Anchored(Anchor::Bottom).Pivot(Anchor::Top).At(0, -6).Bind(dropdown.list),
  });
  return kit::SettingRow("icon_vibration", "vibration_power", box);
}

Draft AutoZoomLayout() { return SwitchRow("AutoZoom", "auto_zoom", &ISettingsDataService::AutoZoom); }

Draft HighlightLayout() { return SwitchRow("Highlight", "highlight", &ISettingsDataService::Hightlight); }

Draft LinkRowLayout(std::string name, std::string_view icon, std::string key, Text** value) {
  constexpr float ArrowSize = 48, ValueWidth = 330;
  const Draft end = Draft{"End"}.Size(ArrowSize + (value ? ValueWidth : 0), 110);
  end.Child(kit::Picture("icon_right", Vec2{ArrowSize}).Pin(Anchor::Right));
  if (value) {
    const Draft label = kit::DynamicLabel({.size = 40, .color = kit::palette::Felt, .align = kit::Align::Right});
    end.Child(label.Stretch({0, 0, ArrowSize + 10, 0}).Bind(*value));
  }
  return kit::Pressable(std::move(name), kit::SettingRow(icon, std::move(key), end));
}

}  // namespace radever
