#include "app/Splash.h"
#include "engine/toolkit/Canvas.h"
#include "engine/toolkit/CanvasGroup.h"
#include "engine/toolkit/Image.h"
#include "ui/kit/Kit.h"

namespace radever {
namespace {
/// Covers the first screen while that is being built.
constexpr int SplashOrder = 800;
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
              .Child(kit::Bar({.width = 720, .tone = Tone::Gold}).At(0, -270).Bind(splash.progressBar)),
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
