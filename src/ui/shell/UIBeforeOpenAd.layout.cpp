/*
 * Builds the screen with a logo and a gold bar pinned near the bottom; the panel and the bar's
 * FillImageProgressBar share one image.
 */
#include "ui/shell/UIBeforeOpenAd.h"
#include "engine/toolkit/Image.h"
#include "ui/kit/Kit.h"

namespace radever {

Draft BeforeOpenAdLayout() {
  auto [root, panel, body] = kit::Screen<UIBeforeOpenAd>({.background = "bg_0"});
  const Draft bar = kit::BarTrack({.width = 720, .tone = Tone::Gold});
  panel.img = kit::Part<Image>(bar, "bar");
  bar.Add<FillImageProgressBar>().content = panel.img;
  body.Children({kit::Picture("logo").At(0, 330), bar.Pin(Anchor::Bottom, 0, 320)});
  return root;
}

}  // namespace radever
