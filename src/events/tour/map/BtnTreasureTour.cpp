/*
 * Opens the tour's map from the menu unless the level lock holds, and shows the loaded week's icon
 * on its disc, falling back to the built-in one when no week is loaded or the week brings no
 * picture.
 */
#include "events/tour/map/BtnTreasureTour.h"

#include "engine/toolkit/Button.h"
#include "engine/toolkit/Image.h"
#include "events/tour/TreasureTourAssets.h"
#include "screens/menu/LevelLockComponent.h"
#include "ui/kit/Kit.h"
#include "ui/panels/IUIService.h"
#include "ui/widgets/IdleAnimations.h"

namespace radever {

class UITreasureTourMap;

void BtnTreasureTour::OnCreate() { GetNode().Require<Button>().onClick.Add(this, &BtnTreasureTour::OnClick); }

void BtnTreasureTour::Refresh() {
  const TreasureTourAssets* week = LoadedWeek();
  ShowAtOwnSize(*img, week && week->homeBtn ? week->homeBtn : defaultSprite);
}

void BtnTreasureTour::OnClick() {
  if (!GetNode().Require<LevelLockComponent>().Locked())
    GetService<IUIService>().ShowThenClosePrev<UITreasureTourMap>();
}

Draft BtnTreasureTourLayout() {
  const Draft disc = kit::Disc("BtnTreasureTour", {.icon = "icon_map", .size = 180});
  auto& button = disc.Add<BtnTreasureTour>();
  button.img = kit::Part<Image>(disc, "imgIcon");
  button.img->GetNode().Add<TreasureTourBtnAnim>();
  // Taken before Refresh can replace the picture, because this is what Refresh falls back to.
  button.defaultSprite = button.img->GetSprite();
  return disc.Child(kit::Caption("tour"));
}

}  // namespace radever
