#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Markup.h"
#include "platform/Typesetter.h"

namespace radever {

class Fonts;
struct Mesh;

using Typeface = platform::Typesetter::Typeface;
enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// How a text is set. Lengths are canvas units. Its colour is that of the drawable which shows it.
struct TextStyle {
  Typeface typeface = Typeface::Sans;
  float size = 40;
  float minSize = 0;  ///< How far it may shrink to fit its box; 0 never shrinks.
  bool wrap = true;
  bool oneLineFirst = false;  ///< With `wrap`: shrinks on one line as far as it may, and wraps only when that fails.
  HorizontalAlign horizontal = HorizontalAlign::Center;
  VerticalAlign vertical = VerticalAlign::Middle;
  float lineSpacing = 1;   ///< A factor on the distance between lines.
  bool colorTags = false;  ///< Leave it off for anything that a player typed.
  float outline = 0;       ///< Its width at the full size; it shrinks with the text, as does the shadow.
  Color outlineColor{0, 0, 0, 1};
  Vec2 shadowOffset{};
  Color shadowColor{0, 0, 0, 0};
  std::string language;  ///< A tag such as "ja"; empty is the display language.

  bool operator==(const TextStyle&) const = default;
};

/// A text set in a box: wrapped, shrunk to fit and measured. Nothing but `AddTo` draws a glyph, and nothing needs
/// the GPU. Any bytes are safe to pass.
class TextLayout {
 public:
  static constexpr float Unbounded = std::numeric_limits<float>::infinity();

  /// An empty text.
  TextLayout() = default;
  /// An unbounded box measures what the text would like: `TextLayout{text, style, {width, Unbounded}}.Size().y`.
  TextLayout(std::string_view text, TextStyle style, Vec2 box = {Unbounded, Unbounded});

  Vec2 Size() const;
  /// After shrinking.
  float FontSize() const { return fontSize; }
  std::size_t LineCount() const { return shaped ? shaped->lines.size() : 0; }
  /// It does not fit its box at its smallest size, or only by splitting a word. It is drawn whole all the same.
  bool IsClipped() const { return clipped; }
  int MissingGlyphs() const { return shaped ? shaped->missingGlyphs : 0; }
  /// What the player reads: the text without its colour tags.
  const std::string& PlainText() const { return markup.plain; }
  /// The display language or another text setting has changed since it was set.
  bool IsOutdated() const;

  /// Where a caret stands before that byte of a one-line text that is aligned in `box`.
  float CaretX(std::size_t offset, Rect box) const;
  /// Fills an empty mesh: shadow, outline, then the letters. Only letters without a colour of their own are `tinted`.
  void AddTo(Mesh& mesh, Rect box, float pixelsPerUnit) const;

 private:
  /// One copy of all the glyphs.
  struct Layer {
    float outlineEms = 0;
    Vec2 offset{};
    std::optional<Color> color;
  };

  void Fit(Vec2 box);
  bool TrySize(float size, Vec2 box, bool breakWords = false);
  void Shape(float wrapWidth, bool breakWords);
  Vec2 LineOrigin(std::size_t line, Rect box) const;
  void AddLayers(Mesh& mesh, Rect box, int pixelsPerEm) const;
  void AddLayer(Mesh& mesh, Rect box, int pixelsPerEm, const Layer& layer) const;

  Fonts* fonts = nullptr;
  int fontsRevision = 0;
  Markup markup;
  TextStyle style;
  std::shared_ptr<const platform::Typesetter::Shaped> shaped;
  Vec2 sizeInEms{};
  float linePitch = 0;
  float fontSize = 0;
  bool clipped = false;
};

}  // namespace radever
