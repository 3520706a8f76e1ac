#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Pictures.h"

namespace radever::platform {

/// Turns text of any script into positioned glyphs, and glyphs into pictures. It shapes, orders right-to-left runs,
/// breaks lines and falls back to other fonts. Lengths are in ems, so one result serves every font size.
class Typesetter {
 public:
  enum class Typeface : std::uint8_t { Sans, Serif };

  struct Paragraph {
    std::string_view text;  ///< UTF-8. A byte that is not valid shows as a question mark.
    Typeface typeface = Typeface::Sans;
    std::string_view language;  ///< A tag such as "ja" or "zh-TW"; it chooses among the forms of shared characters.
    float wrapWidth = 0;        ///< 0 breaks only at line feeds.
    bool breakWords = false;    ///< Whether a word wider than `wrapWidth` is split rather than left to overflow.
  };

  /// Names a glyph of one font for as long as the typesetter lives.
  struct GlyphId {
    std::uint32_t font = 0;
    std::uint32_t index = 0;
  };

  struct Glyph {
    GlyphId id;
    float x = 0;                 ///< From the left end of the line.
    float y = 0;                 ///< Above the baseline.
    std::size_t textOffset = 0;  ///< The first byte of the characters that it shows.
  };

  struct Line {
    std::vector<Glyph> glyphs;  ///< From left to right.
    float width = 0;
    float inkAbove = 0;  ///< How far the glyphs really reach from the baseline.
    float inkBelow = 0;
    bool rightToLeft = false;
  };

  struct Shaped {
    std::vector<Line> lines;
    int missingGlyphs = 0;  ///< Characters that no font has; they leave a gap.
  };

  /// White, unless the glyph has colours of its own.
  struct GlyphPicture {
    Picture picture;
    int left = 0, top = 0;  ///< The top left corner, right of and above the glyph's origin.
    bool colored = false;
  };

  virtual ~Typesetter() = default;

  virtual Shaped Shape(const Paragraph& paragraph) = 0;
  /// With an outline the picture is the glyph's silhouette grown by that many pixels; a coloured glyph has none.
  virtual GlyphPicture Rasterize(GlyphId glyph, float pixelsPerEm, float outlinePixels) = 0;
};

}  // namespace radever::platform
