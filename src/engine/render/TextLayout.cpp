/*
 * Sets a text into a box and turns it into textured rectangles. The constructor parses the markup,
 * Fit looks for a font size through TrySize, and Shape has the fonts break the text into lines.
 * Each try overwrites fontSize, shaped, linePitch and sizeInEms, so the last one must be at the
 * size that is kept. Glyph positions and line measures stay in ems until multiplied by fontSize.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Fonts.h"
#include "engine/render/Mesh.h"

namespace radever {
namespace {

using Line = platform::Typesetter::Line;

// A line is the same box in every script, with the capitals in its middle, so a label never jumps with the language.
constexpr float LineBox = 1.2f;
constexpr float Baseline = 0.96f;
// The air of the line box above and below the letters may overhang.
constexpr float AllowedOverhang = 0.2f;
constexpr float LeastLineGap = 0.05f;
// In canvas units: without it, a text given a box of exactly its measured size could fail through
// rounding.
constexpr float RoundingSlack = 0.01f;
constexpr float LargestPixelsPerEm = 256;

float Share(auto alignment) { return static_cast<float>(alignment) / 2; }

}  // namespace

TextLayout::TextLayout(std::string_view text, TextStyle textStyle, Vec2 box)
    : fonts{&Fonts::Current()},
      fontsRevision{fonts->Revision()},
      markup{textStyle.colorTags ? Markup::Parse(text) : Markup{std::string{text}}},
      style{std::move(textStyle)},
      fontSize{style.size} {
  // An empty text or a size of 0 leaves shaped null, which CaretX and AddTo check first.
  if (!markup.plain.empty() && style.size > 0) Fit(box + RoundingSlack);
}

Vec2 TextLayout::Size() const { return sizeInEms * fontSize; }

bool TextLayout::IsOutdated() const { return fonts && fontsRevision != fonts->Revision(); }

void TextLayout::Fit(Vec2 box) {
  if (style.oneLineFirst && style.wrap) {
    style.wrap = false;
    Fit(box);
    style.wrap = true;
    // One line fitted, so its shaping stands. Otherwise the flag is cleared, and wrapping starts
    // again from the full size.
    if (!std::exchange(clipped, false)) return;
  }
  if (TrySize(style.size, box)) return;
  float fitting = style.minSize > 0 ? std::min(style.minSize, style.size) : style.size;
  if (!TrySize(fitting, box)) {
    clipped = true;
    TrySize(fitting, box, true);
    return;
  }
  // Whole sizes only, so that shrunken texts share their glyphs.
  for (float tooLarge = style.size; tooLarge - fitting >= 2;) {
    // Here fitting is known to fit and tooLarge is not. Between 20 and 40, where 33 is the largest
    // that fits, the tries are 30, 35, 32, 33 and 34.
    const float middle = std::floor((fitting + tooLarge) / 2);
    (TrySize(middle, box) ? fitting : tooLarge) = middle;
  }
  // The last try may have failed, as 34 does above, so the kept size is shaped again.
  TrySize(fitting, box);
}

bool TextLayout::TrySize(float size, Vec2 box, bool breakWords) {
  fontSize = size;
  Shape(0, false);
  if (style.wrap && Size().x > box.x && box.x >= size) Shape(box.x / size, breakWords);
  // One line at size 40 is 48 high, yet passes in a box 40 high, since 0.2 em may overhang.
  return Size().x <= box.x && Size().y - AllowedOverhang * size <= box.y;
}

void TextLayout::Shape(float wrapWidth, bool breakWords) {
  shaped = fonts->Shape({markup.plain, style.typeface, style.language, wrapWidth, breakWords});
  const std::vector<Line>& lines = shaped->lines;
  linePitch = fonts->Settings().lineHeight * style.lineSpacing;
  // One pair of lines whose ink would come too close widens the pitch of the whole block, which
  // stays even.
  for (std::size_t below = 1; below < lines.size(); ++below) {
    linePitch = std::max(linePitch, lines[below - 1].inkBelow + LeastLineGap + lines[below].inkAbove);
  }
  sizeInEms = {std::ranges::max_element(lines, {}, &Line::width)->width,
               LineBox + linePitch * static_cast<float>(lines.size() - 1)};
}

Vec2 TextLayout::LineOrigin(std::size_t number, Rect box) const {
  const Line& line = shaped->lines[number];
  const Vec2 spare = box.size - Size();
  // Right-to-left lines start on the right, also where their block stands on the left.
  const bool startsRight = line.rightToLeft && style.horizontal == HorizontalAlign::Left;
  const float indent = (sizeInEms.x - line.width) * (startsRight ? 1 : Share(style.horizontal));
  const float depth = Baseline + linePitch * static_cast<float>(number);
  return {box.min.x + spare.x * Share(style.horizontal) + indent * fontSize,
          box.Max().y - spare.y * Share(style.vertical) - depth * fontSize};
}

float TextLayout::CaretX(std::size_t offset, Rect box) const {
  if (!shaped) return std::lerp(box.min.x, box.Max().x, Share(style.horizontal));
  const Line& line = shaped->lines.front();
  // Finds the glyph whose left edge is the caret: the first at or after the offset, or in a
  // right-to-left line the first before it. Where there is none, the caret stands at the line's
  // right end.
  const auto next = std::ranges::find_if(
      line.glyphs, [&](const auto& glyph) { return (glyph.textOffset >= offset) != line.rightToLeft; });
  return LineOrigin(0, box).x + (next == line.glyphs.end() ? line.width : next->x) * fontSize;
}

void TextLayout::AddTo(Mesh& mesh, Rect box, float pixelsPerUnit) const {
  if (!shaped) return;
  const auto pixelsPerEm = static_cast<int>(std::clamp(std::round(fontSize * pixelsPerUnit), 4.f, LargestPixelsPerEm));
  const std::shared_ptr<Texture>& atlas = fonts->Atlas().CurrentTexture();
  mesh.texture = atlas;
  AddLayers(mesh, box, pixelsPerEm);
  // The mesh still holds the texture from before the glyph lookups. If that is the current one,
  // all the coordinates belong to it.
  if (mesh.texture == atlas) return;

  // The atlas started afresh half way, without the glyphs before.
  mesh.Clear();
  AddLayers(mesh, box, pixelsPerEm);
  mesh.texture = atlas;
}

void TextLayout::AddLayers(Mesh& mesh, Rect box, int pixelsPerEm) const {
  // Relative to the full size, so it shrinks with the text: 4 at size 40 is 0.1 em, or 2 units at
  // size 20.
  const float outlineEms = style.outline / style.size;
  if (style.shadowColor.a > 0) {
    AddLayer(mesh, box, pixelsPerEm, {outlineEms, style.shadowOffset * fontSize / style.size, style.shadowColor});
  }
  if (outlineEms > 0) AddLayer(mesh, box, pixelsPerEm, {.outlineEms = outlineEms, .color = style.outlineColor});
  AddLayer(mesh, box, pixelsPerEm, {});
}

void TextLayout::AddLayer(Mesh& mesh, Rect box, int pixelsPerEm, const Layer& layer) const {
  for (std::size_t line = 0; line < shaped->lines.size(); ++line) {
    const Vec2 origin = LineOrigin(line, box) + layer.offset;
    for (const auto& glyph : shaped->lines[line].glyphs) {
      const GlyphAtlas::Entry entry = fonts->Atlas().Find(glyph.id, pixelsPerEm, layer.outlineEms);
      if (entry.extent.x == 0) continue;

      // Shadow and outline force their colour on every glyph. In the letters' layer a coloured
      // glyph keeps its own colours under white, and one without a markup colour is white and
      // tinted.
      const std::optional<Color> own = layer.color || entry.colored ? layer.color : markup.ColorAt(glyph.textOffset);
      const Vec2 pen = origin + Vec2{glyph.x, glyph.y} * fontSize;
      mesh.AddRect({pen + entry.area.min * fontSize, entry.area.size * fontSize},
                   entry.origin + Vec2{0, entry.extent.y}, entry.origin + Vec2{entry.extent.x, 0},
                   {.color = own.value_or(Color::White()), .tinted = !own && !entry.colored});
    }
  }
}

}  // namespace radever
