/*
 * Turns a text key and its options into a draft with a text component. A style supplies the
 * default lettering, and the options can replace its size, colour and edge. DynamicLabel and
 * Paragraph are both built on Label, which leaves out the localizing component when the key is
 * empty.
 */
#include "ui/kit/Labels.h"

#include "engine/toolkit/Layout.h"
#include "engine/toolkit/Text.h"
#include "player/localization/LocalizedText.h"

namespace radever::kit {
namespace {

constexpr float LineHeight = 1.4f;
constexpr float OutlineShare = 0.09f;

struct Lettering {
  float size;
  Color color;
  Typeface typeface = Typeface::Sans;
  std::optional<Color> edge;
};

Lettering LetteringOf(Style style) {
  switch (style) {
    case Style::Heading: return {54, palette::Ink, Typeface::Serif};
    case Style::Small: return {34, palette::Wood};
    case Style::Light: return {42, palette::Cream};
    case Style::Outlined: return {48, Color::White(), Typeface::Sans, Color::Hex(0x2A1208)};
    case Style::Title: return {84, palette::Cream, Typeface::Serif, Color::Hex(0x6E1213)};
    case Style::Body: break;
  }
  // Body leaves the switch to end here, as would a value outside the enum.
  return {42, palette::Ink};
}

HorizontalAlign HorizontalOf(Align align) {
  if (align == Align::Center) return HorizontalAlign::Center;
  return align == Align::Left ? HorizontalAlign::Left : HorizontalAlign::Right;
}

}  // namespace

Draft Label(std::string key, const LabelOptions& options) {
  const Lettering lettering = LetteringOf(options.style);
  // A size of 0 or less means the style's own, and the result is never below the minimum: 20
  // becomes 30.
  const float size = std::max(options.size > 0 ? options.size : lettering.size, MinTextSize);
  TextStyle style{.typeface = lettering.typeface,
                  .size = size,
                  .minSize = MinTextSize,
                  .wrap = options.wrap,
                  .oneLineFirst = options.oneLine,
                  .horizontal = HorizontalOf(options.align),
                  .colorTags = options.colorTags};
  // The caller's edge wins over the style's; with neither there is no outline or shadow. At size
  // 84 the outline is 7.56 wide.
  if (const auto edge = options.edge ? options.edge : lettering.edge) {
    style.outline = size * OutlineShare;
    style.outlineColor = *edge;
    style.shadowOffset = {0, -size * 0.04f};
    style.shadowColor = *edge;
  }

  // One line at size 42 gets a box 58.8 high. The key is copied for the name here, since it is
  // moved away below.
  Draft label = Draft{key.empty() ? "Label" : key}
                    .Size(options.width, size * LineHeight * options.lines)
                    .With<Text>({.style = style, .color = options.color.value_or(lettering.color)});
  if (key.empty()) return label;
  return label.With<LocalizedText>({.key = std::move(key), .isFormat = !options.args.empty(), .args = options.args});
}

Draft DynamicLabel(const LabelOptions& options) { return Label({}, options); }

Draft Paragraph(std::string key, const LabelOptions& options) {
  // The fitter takes over the height that Label worked out from the number of lines.
  return Label(std::move(key), options).With<ContentSizeFitter>({.height = true});
}

}  // namespace radever::kit
