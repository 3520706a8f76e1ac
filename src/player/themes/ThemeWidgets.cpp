/*
 * Binds the theme chooser's buttons to shared int properties. The two tabs share one that the
 * selector owns; the tile set items share the theme service's current font, and the backgrounds
 * and the photo item its current background. UpdateUI turns being selected into looks, and an item
 * asks the service whether it is unlocked. The scrolls fill themselves when they are created,
 * after the base class has run its own OnCreate.
 */
#include "player/themes/ThemeWidgets.h"

#include <fmt/format.h>

#include "engine/toolkit/CanvasGroup.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "framework/assets/IAssetService.h"
#include "player/localization/ILocalizationService.h"
#include "player/messages/MessageCommands.h"
#include "player/photo/ICustomIconPickerService.h"
#include "screens/menu/LevelLockComponent.h"
#include "services/ads/IADService.h"

namespace radever {

void ThemeTab::UpdateUI(bool selected) {
  txtName->SetColor(selected ? colorSelected : colorUnselected);
  list->SetAlpha(selected ? 1 : 0);
  // Both lists lie in the same place, so a transparent one that still took raycasts would catch
  // presses meant for the other.
  list->SetBlocksRaycasts(selected);
}

void ThemeSelector::OnCreate() {
  btnFont->Init(0, bp);
  btnBackground->Init(1, bp);
  // Invoking at once also puts the highlight on the tab that is selected at the start.
  bp.RegisterAndInvoke(this, &ThemeSelector::GlideTo);
}

void ThemeSelector::GlideTo(int tab) {
  // A second switch within 0.3 seconds would otherwise leave two tweens moving the same node.
  glide.Kill();
  glide = tween::AnchoredMove(GetNode(), (tab == 0 ? btnFont : btnBackground)->GetNode().AnchoredPosition(), 0.3f);
}

void ThemeItem::UpdateUI(bool selected) {
  selectedObj->SetActive(selected);
  lockerObj->SetActive(!CanSelected());
}

void ThemeItem::ClickWhileLocked() {
  lockerObj->GetInChildren<Locker>()->Shake();
  SendCommand<CmdPopMsg>(LockText());
}

void ThemeFontItem::OnCreate() {
  ThemeItem::OnCreate();
  // The name depends on the language, so it is written again on a change, without a new InitUI.
  GetService<ILocalizationService>().Language().Register(this, &ThemeFontItem::ShowName);
}

void ThemeFontItem::InitUI(bool selected) {
  GetNode().SetName(fmt::format("ThemeFontItem{}", id));
  img->SetSprite(themes.GetFontIconSprite(id));
  ShowName();
  UpdateUI(selected);
}

void ThemeFontItem::ShowName() { txtName->SetText(themes.GetFontName(id)); }

void ThemeBgItem::InitUI(bool selected) {
  GetNode().SetName(fmt::format("ThemeBgItem{}", id));
  img->SetSprite(themes.GetBgIconSprite(id));
  UpdateUI(selected);
}

void ThemeBgCustomItem::OnCreate() {
  BindablePropertyButton::OnCreate();
  RegisterEvent(this, &ThemeBgCustomItem::OnPhotoChanged);
  // The event tells only of later changes, so the present photo is passed in by hand. Without one
  // the item hides itself.
  OnPhotoChanged({GetService<ICustomIconPickerService>().CurrentPhoto()});
}

void ThemeBgCustomItem::OnPhotoChanged(const CustomIconChangedEvent& event) {
  SetActive(static_cast<bool>(event.sprite));
  img->SetSprite(event.sprite);
}

void ThemeBgCustomBtn::OnCreate() { GetNode().Require<Button>().onClick.Add(this, &ThemeBgCustomBtn::OnClick); }

void ThemeBgCustomBtn::OnClick() {
  // The player is leaving for the gallery, and should not come back to an ad.
  GetService<IADService>().AddCoolDown(10);
  GetService<ICustomIconPickerService>().PickPhoto();
}

void ThemeFontScroll::OnCreate() {
  DefaultScroll::OnCreate();
  InitItems(ThemeConst::Count);
  for (int id = 0; id < ThemeConst::Count; ++id) items[id]->Init(id, GetService<IThemeDataService>().CurrentFont());
}

void ThemeBgScroll::OnCreate() {
  DefaultScroll::OnCreate();
  auto& currentBg = GetService<IThemeDataService>().CurrentBg();
  InitItems(ThemeConst::Count);
  for (int id = 0; id < ThemeConst::Count; ++id) items[id]->Init(id, currentBg);

  // Added after InitItems so that the photo and the button follow the backgrounds in the content.
  auto& assets = GetService<IAssetService>();
  Instantiate<ThemeBgCustomItem>(assets.LoadTemplate("ThemeBgCustomItem"), content)
      .Init(ThemeConst::PhotoBg, currentBg);
  Instantiate(assets.LoadTemplate("ThemeBgCustomBtn"), content);
}

}  // namespace radever
