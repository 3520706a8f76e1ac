/*
 * Animates the halos round the map's current node. Enabling one starts endless tweens under the
 * component's own id, and disabling kills them by that id. A kill leaves values wherever they
 * were, so each start resets what it animates.
 */
#include "events/tour/map/MapHalos.h"

#include "engine/toolkit/Image.h"
#include "engine/toolkit/UiTweens.h"
#include "ui/kit/Pictures.h"

namespace radever {
namespace {

constexpr float Period = 2;
constexpr Color Amber = Color::Hex(0xFF8A1E);

// The halo grows for the whole 2 seconds, fades in to 0.5 alpha over the first 0.5 and out over
// the remaining 1.5. It is transparent when the loop jumps back to the small scale, so the jump
// does not show.
Tween Ripple(Image& halo, float fromScale, float toScale) {
  Node& node = halo.GetNode();
  node.SetScale(0);
  halo.SetAlpha(0);
  return Sequence{halo}
      .Append(tween::Value(node, fromScale, toScale, Period, [&node](float scale) { node.SetScale(scale); }))
      .Insert(0, tween::Fade(halo, 0.5f, 0.5f).SetEase(Ease::InSine))
      .Insert(0.5f, tween::Fade(halo, 0, Period - 0.5f).SetEase(Ease::OutSine))
      .SetLoops(Forever);
}

}  // namespace

void TreasureTourMapSelectEfx::OnEnable() {
  imgCircle->GetNode().SetRotation(0);
  imgCircle->SetAlpha(1);
  tween::Rotate(imgCircle->GetNode(), -360, Period).SetEase(Ease::Linear).SetLoops(Forever).SetId(this);
  tween::Fade(*imgCircle, 0.3f, Period / 2).SetEase(Ease::InOutSine).SetLoops(Forever, Loop::Yoyo).SetId(this);
  Ripple(*imgHalo1, 0.8f, 1.1f).SetId(this);
  // Starts one second after the first, so the two rings alternate.
  Ripple(*imgHalo2, 0.8f, 1.1f).SetDelay(Period / 2).SetId(this);
}

void TreasureTourMapSelectEfx::OnDisable() { tween::Kill(this); }

void TreasureTourMapSelectEfxChest::OnEnable() { Ripple(*imgHalo1, 1, 1.3f).SetId(this); }

void TreasureTourMapSelectEfxChest::OnDisable() { tween::Kill(this); }

Draft SelectEfxLayout() {
  // Starts inactive, so that OnEnable does not run before Bind has filled the picture pointers.
  const Draft root = Draft{"SelectEfx"}.Inactive();
  auto& efx = root.Add<TreasureTourMapSelectEfx>();
  return root.Children({
      kit::Picture("glow", {460, 460}),
      kit::Picture("circle", {300, 300}, Amber).Bind(efx.imgHalo1),
      kit::Picture("circle", {300, 300}, Amber).Bind(efx.imgHalo2),
      kit::Picture("tour_circle").Bind(efx.imgCircle),
  });
}

Draft SelectEfxChestLayout() {
  const Draft root = Draft{"SelectEfxChest"}.Inactive();
  auto& efx = root.Add<TreasureTourMapSelectEfxChest>();
  return root.Children({
      kit::Picture("glow", {560, 560}).At(0, 30),
      kit::Picture("circle", {290, 290}, Amber).At(0, 30).Bind(efx.imgHalo1),
  });
}

}  // namespace radever
