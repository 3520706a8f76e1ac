/*
 * Builds the node tree of a native ad's place: a clear root that carries NativeAdObject, and in it
 * the card with UniNativeAdObject. Bind ties each part to the field through which the view reaches
 * it, so the layout and those fields must change together.
 */
#include "services/ads/native/NativeAdObject.h"

#include "engine/toolkit/Button.h"
#include "engine/toolkit/CanvasGroup.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "services/ads/native/AdChoices.h"
#include "services/ads/native/UniNativeAdObject.h"
#include "ui/kit/Kit.h"

namespace radever {
namespace {

using kit::Align;
using kit::Style;

constexpr Vec2 CardSize{940, 340};

Draft AdChoicesLayout() {
  // Of the 260 units the label takes 210 from the left and the picture 40 from the right, which
  // leaves 10 between them.
  const Draft root = Draft{"AdChoices"}.Size(260, 40);
  auto& choices = root.Add<AdChoices>();
  choices.canvasGroup = &root.Add<CanvasGroup>({.blocksRaycasts = false});
  root.Add<Button>().onClick.Add(&choices, &AdChoices::AdChoicesTapped);
  return root.Children({
      kit::Picture("icon_info", {40, 40}).Pin(Anchor::Right).Bind(choices.image),
      kit::DynamicLabel({.style = Style::Small, .size = 30, .width = 210}).Pin(Anchor::Left).Bind(choices.text),
  });
}

Draft Line(Style style, float size, float width, int lines = 1) {
  return kit::DynamicLabel({.style = style, .size = size, .align = Align::Left, .width = width, .lines = lines});
}

}  // namespace

Draft NativeAdLayout() {
  // The parts fit CardSize by their numbers: the media square leaves (340 - 292) / 2 = 24 above
  // and below and ends at 24 + 292 = 316, the icon begins at 340, and the headline ends at 456 +
  // 350 = 806, before the sponsored plate at 940 - 24 - 96 = 820. A new width has to keep these
  // gaps.
  const Draft card = kit::Plate("card_gold", CardSize).Inactive();
  auto& view = card.Add<UniNativeAdObject>();
  // Nothing that takes presses may lie towards the upper right, where the place tests whether it is covered.
  card.Children({
      Draft{"Media"}.Size(292, 292).Pin(Anchor::Left, 24).Bind(view.mediaView),
      Draft{"Icon"}.Size(96, 96).Pin(Anchor::TopLeft, 340, -24).Bind(view.iconImage),
      Line(Style::Heading, 44, 350).Pin(Anchor::TopLeft, 456, -18).Bind(view.headline),
      Line(Style::Small, 30, 350).Pin(Anchor::TopLeft, 456, -78).Bind(view.advertiserName),
      Line(Style::Body, 30, 576, 2).Pin(Anchor::TopLeft, 340, -128).Bind(view.body),
      Line(Style::Small, 30, 200).Pin(Anchor::BottomLeft, 340, 44).Bind(view.socialContext),
      kit::Plate("rounded", {96, 56}, kit::palette::Lacquer)
          .Pin(Anchor::TopRight, -24, -24)
          .Child(kit::DynamicLabel({.style = Style::Light, .size = 32, .width = 84}).Bind(view.sponsored)),
      kit::Button("btnCallToAction", {.size = kit::ButtonSize::Small, .width = 370})
          .Pin(Anchor::BottomRight, -14, 8)
          .Bind(view.callToActionButton),
      AdChoicesLayout().Pin(Anchor::BottomLeft, 40, 32).Bind(view.adChoices),
  });
  // IsTopComponentInRect wants a hit on this very node, so the node carries an Image of its own,
  // although a clear one.
  return Draft{"NativeAd"}.Size(CardSize).With<Image>({.color = Color::Clear()}).With<NativeAdObject>().Child(card);
}

}  // namespace radever
