#include "app/Splash.h"
#include "engine/toolkit/Canvas.h"
#include "engine/toolkit/CanvasGroup.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/RectMask.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/IdleAnimations.h"

namespace radever {
namespace {
/// Covers the first screen while that is being built.
constexpr int SplashOrder = 800;

/// The loading bar, with a light that keeps running along it so that the wait looks alive.
Draft LoadingBar() {
  constexpr float width = 720, beamWidth = 200, travel = (width + beamWidth) / 2;
  // The beam is soft from top to bottom; turned, it is soft along the bar.
  const Draft beam = kit::Plate("beam", {30, beamWidth}, Color::White().WithAlpha(0.45f))
                         .Rotated(90)
                         .At(-travel, 0)
                         .With<AutoRoll>({.targetPos = {travel, 0}, .duration = 1.6f, .delay = 0.4f});
  return kit::Bar({.width = width, .tone = Tone::Gold}).With<RectMask>().Child(beam);
}
}  // namespace

Draft SplashLayout() {
  const Draft root{"Splash"};
  root.Add<Canvas>({.order = SplashOrder});
  auto& splash = root.Add<Splash>();

  return root
      .Children({
          Draft{"cgBg"}
              .Stretch()
              .With<CanvasGroup>()
              .Bind(splash.cgBg)
              .Children({kit::Dimmer(), kit::Backdrop("bg_0")}),
          kit::Picture("logo").At(0, 380),
          kit::Picture("splash_seal").At(0, -440).Bind(splash.imgCoLogo),
          Draft{"cgPanel"}
              .At(0, -420)
              .With<CanvasGroup>({.alpha = 0})
              .Bind(splash.cgPanel)
              .Child(LoadingBar().At(0, -270).Bind(splash.progressBar)),
      })
      .OnLayer(Layer::UI);
}

Draft SplashTextsLayout() {
  return kit::Plate("hud_plate", {920, 360})
      .Children({
          kit::DynamicLabel({.style = kit::Style::Heading, .size = 48, .color = kit::palette::Cream, .lines = 3})
              .At(0, 36),
          kit::DynamicLabel({.style = kit::Style::Light, .size = 36, .color = kit::palette::Gold}).At(0, -120),
      });
}

}  // namespace radever
