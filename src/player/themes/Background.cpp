/*
 * Shows the chosen background, with its decoration, and follows later changes. Two components
 * listen to the same CurrentBg property: one swaps the sprite, the other replaces the decoration.
 * The photo background also listens for an event, because a new photo can arrive while the chosen
 * id stays the same. The layouts at the end build the background and the petals that decorate
 * background 0.
 */
#include "player/themes/Background.h"

#include <fmt/core.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/toolkit/Image.h"
#include "framework/assets/IAssetService.h"
#include "player/photo/ICustomIconPickerService.h"
#include "player/themes/IThemeDataService.h"
#include "ui/widgets/FillParent.h"

namespace radever {

void BackgroundCtrl::OnCreate() {
  // The handler also runs at once, so the stored choice is shown without waiting for a change.
  GetService<IThemeDataService>().CurrentBg().RegisterAndInvoke(this, &BackgroundCtrl::OnBgChange);
  RegisterEvent(this, &BackgroundCtrl::OnPhotoChanged);
}

void BackgroundCtrl::OnBgChange(int id) {
  if (id != ThemeConst::PhotoBg) return Show(GetService<IAssetService>().Load<Sprite>(fmt::format("bg_{}", id)));
  // Without a photo the image keeps what it had, which right after creation is the layout's bg_0.
  if (Sprite photo = GetService<ICustomIconPickerService>().CurrentPhoto()) Show(std::move(photo));
}

void BackgroundCtrl::OnPhotoChanged(const CustomIconChangedEvent& event) {
  // A new photo is ignored while another background is chosen; OnBgChange fetches it once the
  // player switches to the photo.
  if (event.sprite && GetService<IThemeDataService>().CurrentBg().Value() == ThemeConst::PhotoBg) Show(event.sprite);
}

void BackgroundCtrl::Show(Sprite picture) { GetNode().Require<Image>().SetSprite(std::move(picture)); }

void BackgroundAddonCtrl::OnCreate() {
  GetService<IThemeDataService>().CurrentBg().RegisterAndInvoke(this, &BackgroundAddonCtrl::OnBgChange);
}

void BackgroundAddonCtrl::OnBgChange(int id) {
  // The old decoration goes first, whatever the new id, so that two never pile up. Only background
  // 0 has one; for the others the reference is cleared, and the next change finds nothing to
  // destroy.
  if (bgAddon) bgAddon->Destroy();
  bgAddon = id == 0 ? &Instantiate(GetService<IAssetService>().LoadTemplate("bg_addon_0"), &GetNode()) : nullptr;
}

Draft BackgroundLayout() {
  // The lake stands in for a photo that has gone missing.
  const Draft picture = Draft{"Picture"}.With<Image>({.sprite = LoadSprite("bg_0"), .raycastTarget = false});
  // The decoration follows the picture so that it is drawn over it.
  return Draft{"Background"}.Stretch().Children({
      picture.With<BackgroundCtrl>().With<AutoFillParentImage>(),
      Draft{"Addon"}.With<BackgroundAddonCtrl>(),
  });
}

Draft LakePetalsLayout() {
  // Prewarming fills the scene with petals from the first frame. At 6 a second and lifetimes of 7
  // to 11, about 54 are in the air at a time. The alpha starts and ends at 0, so petals neither
  // pop up nor vanish abruptly.
  return Draft{"LakePetals"}.With<ParticleSystem>({.sprites = {LoadSprite("petal")},
                                                   .colors = {Color::White(), Color::White().WithAlpha(0.7f)},
                                                   .looping = true,
                                                   .prewarm = true,
                                                   .rate = 6,
                                                   .shape = EmitterShape::Box({20, 13}),
                                                   .lifetime = {7, 11},
                                                   .size = {0.13f, 0.26f},
                                                   .speed = {0.3f, 0.55f},
                                                   .direction = Spread{235, 255},
                                                   .rotation = {0, 360},
                                                   .spin = {-45, 45},
                                                   .sway = 0.14f,
                                                   .flutter = 0.18f,
                                                   .alphaOverLife = {0, 1, 1, 1, 1, 1, 0}});
}

}  // namespace radever
