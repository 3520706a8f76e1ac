#include "screens/guide/GuidePage.h"
#include "engine/toolkit/Button.h"
#include "engine/toolkit/CanvasGroup.h"
#include "ui/kit/Kit.h"

namespace radever {
namespace {

Draft TextBlock(std::string name, kit::LabelOptions options) {
  options.width = 980;
  options.colorTags = true;
  return Draft{std::move(name)}.Child(kit::DynamicLabel(options));
}

}  // namespace

Draft GuidePageLayout() {
  const Draft root{"GuidePage"};
  auto& page = root.Add<GuidePage>();
  page.arrowTemplate = [] { return kit::Picture("icon_down_white", {}, kit::palette::Gold); };

  return root.Stretch().Children({
      kit::Dimmer().Bind(page.cgBlocker),
      Draft{"customRoot"}.Stretch().Bind(page.customRoot),
      kit::SafeBody().Children({
          kit::Plate("hud_plate", {440, 110})
              .Pin(Anchor::Top, 0, -56)
              .Bind(page.goProgress)
              .Child(kit::DynamicLabel({.style = kit::Style::Light, .size = 48, .width = 390})),
          kit::Button("btnSkip", {.text = "skip", .tone = Tone::Lacquer, .size = kit::ButtonSize::Small, .width = 240})
              .Pin(Anchor::TopRight, -36, -56)
              .Bind(page.btnSkip),
          // Guides place their texts from here, which keeps them clear of the tutorial's board.
          Draft{"Texts"}.At(0, -280).Children({
              TextBlock("goTextBlock2", {.style = kit::Style::Outlined, .size = 72}).Bind(page.goTextBlock2),
              TextBlock("goTextBlock", {.style = kit::Style::Outlined, .size = 46, .lines = 2}).Bind(page.goTextBlock),
          }),
      }),
      kit::Picture("finger").Bind(page.goFinger),
  });
}

}  // namespace radever
