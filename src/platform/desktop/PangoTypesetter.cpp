/*
 * Shapes paragraphs into lines of glyphs measured in ems, and paints single glyphs at whatever
 * pixel size is asked for. Shaping lays the text out with Pango, walks the lines and their runs,
 * and gives each font it meets a number. That number travels in the glyph's id and leads
 * rasterizing back to the same font, so a glyph must be rasterized by the typesetter that shaped
 * it. Painting goes through a premultiplied Cairo buffer that is then turned into straight RGBA.
 */
#include "platform/desktop/PangoTypesetter.h"

#include <fmt/format.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>

#include "platform/desktop/Owned.h"

namespace radever::platform {
namespace {

template <class T>
using Object = Owned<T, g_object_unref>;

// Everything is shaped unhinted at one size and scaled afterwards, so each font is loaded once.
constexpr double ShapingPixels = 64;
// 64 pixels of 1024 Pango units each make 65536 units an em, so 32768 units are 0.5 em.
constexpr float UnitsPerEm = ShapingPixels * PANGO_SCALE;
// In ems. At 65536 units each this comes to 268435456, which still fits Pango's int width.
constexpr float WidestWrap = 4096;

// Left to itself the system would fall back to whichever font comes first, often a thin or decorative one.
constexpr std::array Scripts{"Arabic", "Hebrew",  "Devanagari", "Bengali",  "Gujarati",  "Gurmukhi", "Oriya",
                             "Tamil",  "Telugu",  "Kannada",    "Sinhala",  "Malayalam", "Thai",     "Lao",
                             "Khmer",  "Myanmar", "Georgian",   "Armenian", "Ethiopic"};

float Ems(int units) { return static_cast<float>(units) / UnitsPerEm; }

// Han characters share code points but are drawn differently by region, so the language picks the
// font. Expects Pango's lower-case tags with hyphens; languages not named here get "SC".
std::string_view HanRegion(std::string_view language) {
  if (language.starts_with("ja")) return "JP";
  if (language.starts_with("ko")) return "KR";
  return language.starts_with("zh-tw") || language.starts_with("zh-hk") || language.starts_with("zh-hant") ? "TC"
                                                                                                           : "SC";
}

// The order is the order of preference. Sans with "ja" begins "Noto Sans,Noto Sans CJK JP,Noto
// Sans Arabic"; serif puts Noto Naskh Arabic ahead of Noto Serif Arabic.
std::string Families(Typesetter::Typeface typeface, std::string_view language) {
  const bool serif = typeface == Typesetter::Typeface::Serif;
  const std::string_view family = serif ? "Noto Serif" : "Noto Sans";
  auto families = fmt::format("{0},{0} CJK {1}{2}", family, HanRegion(language), serif ? ",Noto Naskh Arabic" : "");
  for (const char* script : Scripts) families += fmt::format(",{} {}", family, script);
  return families;
}

/// Byte for byte, so that offsets into the result are offsets into the original.
std::string ValidUtf8(std::string_view text) {
  std::string valid{text};
  const char* const end = valid.data() + valid.size();
  // Each failed check leaves `bad` at the first invalid byte, which becomes '?' and is where the
  // next check resumes. A zero byte counts as invalid too, so it cannot cut the text short when it
  // is passed on as a C string.
  for (const char* bad = valid.data(); !g_utf8_validate_len(bad, end - bad, &bad);) valid[bad - valid.data()] = '?';
  return valid;
}

// Rounds outwards so that no ink is cut off. At scale 0.5 and margin 1, ink from 3 to 23 shaping
// pixels spans 1.5 to 11.5, so the box runs from 0 to 13. A glyph without ink, such as a space,
// gives an empty box.
PangoRectangle InkInPixels(PangoFont* font, PangoGlyph glyph, double scale, double margin) {
  PangoRectangle ink{};
  pango_font_get_glyph_extents(font, glyph, &ink, nullptr);
  if (ink.width <= 0 || ink.height <= 0) return {};
  const auto pixels = [&](int units) { return units * scale / PANGO_SCALE; };
  const int left = static_cast<int>(std::floor(pixels(ink.x) - margin));
  const int top = static_cast<int>(std::floor(pixels(ink.y) - margin));
  return {left, top, static_cast<int>(std::ceil(pixels(ink.x + ink.width) + margin)) - left,
          static_cast<int>(std::ceil(pixels(ink.y + ink.height) + margin)) - top};
}

void Paint(cairo_t* painter, PangoFont* font, PangoGlyph glyph, bool colored, double outline) {
  PangoGlyphInfo info{.glyph = glyph};
  int cluster = 0;
  PangoGlyphString string{.num_glyphs = 1, .glyphs = &info, .log_clusters = &cluster};
  cairo_set_source_rgb(painter, 1, 1, 1);
  cairo_move_to(painter, 0, 0);
  // A colour glyph brings its own colours, which a path filled with white would lose.
  if (colored) return pango_cairo_show_glyph_string(painter, font, &string);

  pango_cairo_glyph_string_path(painter, font, &string);
  cairo_fill_preserve(painter);
  if (outline <= 0) return;
  cairo_set_line_join(painter, CAIRO_LINE_JOIN_ROUND);
  // A stroke lies half inside its path, where the fill already is, so twice the width leaves the
  // wanted outline outside.
  cairo_set_line_width(painter, 2 * outline);
  cairo_stroke(painter);
}

// Divides the alpha back out of each colour. 0x80402000 has alpha 128, so red 64 becomes 64 * 255
// / 128 = 127, green 32 becomes 63, and the bytes are 127, 63, 0, 128. Alpha 0 gives zeros instead
// of a division by zero.
std::vector<std::uint8_t> ToStraightRgba(std::span<const std::uint32_t> premultipliedArgb) {
  std::vector<std::uint8_t> rgba(premultipliedArgb.size_bytes());
  for (std::uint8_t* out = rgba.data(); const std::uint32_t pixel : premultipliedArgb) {
    const std::uint32_t alpha = pixel >> 24;
    for (const int shift : {16, 8, 0}) *out++ = alpha ? std::min((pixel >> shift & 255) * 255 / alpha, 255U) : 0;
    *out++ = alpha;
  }
  return rgba;
}

}  // namespace

// Fonts are appended and never removed, so a number given out stays valid as long as the
// typesetter lives.
struct PangoTypesetter::Library {
  struct Font {
    Object<PangoFont> pango;
    bool colored = false;
  };

  Object<PangoContext> context{pango_font_map_create_context(pango_cairo_font_map_get_default())};
  std::vector<Font> fonts;

  Library() {
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options{cairo_font_options_create()};
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), false);
  }

  // Fonts are compared by address. That is reliable because each entry holds a reference, so the
  // address cannot pass to another font. One font may have two numbers, one for its coloured
  // glyphs and one for the plain ones.
  std::uint32_t NumberOf(PangoFont* font, bool colored) {
    const auto known = std::ranges::find_if(
        fonts, [&](const Font& candidate) { return candidate.pango.get() == font && candidate.colored == colored; });
    const auto number = static_cast<std::uint32_t>(known - fonts.begin());
    if (known == fonts.end()) fonts.push_back({Object<PangoFont>{g_object_ref(font)}, colored});
    return number;
  }

  Object<PangoLayout> LayOut(const Paragraph& paragraph) const {
    PangoLanguage* language =
        pango_language_from_string(std::string{paragraph.language.empty() ? "en" : paragraph.language}.c_str());
    pango_context_set_language(context.get(), language);

    const Owned<PangoFontDescription, pango_font_description_free> font{pango_font_description_new()};
    pango_font_description_set_family(font.get(),
                                      Families(paragraph.typeface, pango_language_to_string(language)).c_str());
    pango_font_description_set_weight(font.get(), PANGO_WEIGHT_BOLD);
    // An absolute size is in device units, not points, so the screen's resolution does not change
    // the shaping.
    pango_font_description_set_absolute_size(font.get(), UnitsPerEm);

    Object<PangoLayout> layout{pango_layout_new(context.get())};
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_text(layout.get(), ValidUtf8(paragraph.text).c_str(), -1);
    pango_layout_set_wrap(layout.get(), paragraph.breakWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
    // Without a width the layout keeps Pango's default and breaks only at the text's own line
    // ends.
    if (paragraph.wrapWidth > 0) {
      pango_layout_set_width(layout.get(), static_cast<int>(std::min(paragraph.wrapWidth, WidestWrap) * UnitsPerEm));
    }
    return layout;
  }

  // The line's width so far is the pen position. Glyphs that are not kept still advance it, so the
  // gap of an empty or unknown glyph remains.
  void AppendRun(const PangoGlyphItem& run, Line& line) {
    for (int index = 0; index < run.glyphs->num_glyphs; ++index) {
      const PangoGlyphInfo& info = run.glyphs->glyphs[index];
      if (info.glyph != PANGO_GLYPH_EMPTY && (info.glyph & PANGO_GLYPH_UNKNOWN_FLAG) == 0) {
        // Pango's glyph offsets grow downwards and `y` grows upwards, hence the subtraction. The
        // cluster is counted from the start of its item, so the item's own offset makes it a byte
        // position in the whole paragraph.
        line.glyphs.push_back(
            {.id = {NumberOf(run.item->analysis.font, info.attr.is_color), info.glyph},
             .x = line.width + Ems(info.geometry.x_offset),
             .y = Ems(run.y_offset - info.geometry.y_offset),
             .textOffset = static_cast<std::size_t>(run.item->offset + run.glyphs->log_clusters[index])});
      }
      line.width += Ems(info.geometry.width);
    }
  }

  Line Read(PangoLayoutLine* source) {
    PangoRectangle ink{};
    pango_layout_line_get_extents(source, &ink, nullptr);
    // Ink is measured from the baseline, downwards. A top of -32768 and a height of 49152 give 0.5
    // em above and 0.25 em below.
    Line line{.inkAbove = Ems(-ink.y),
              .inkBelow = Ems(ink.y + ink.height),
              .rightToLeft = source->resolved_dir == PANGO_DIRECTION_RTL};
    for (const GSList* run = source->runs; run; run = run->next) {
      AppendRun(*static_cast<const PangoGlyphItem*>(run->data), line);
    }
    return line;
  }
};

PangoTypesetter::PangoTypesetter() : library{std::make_unique<Library>()} {}

PangoTypesetter::~PangoTypesetter() = default;

Typesetter::Shaped PangoTypesetter::Shape(const Paragraph& paragraph) {
  const auto layout = library->LayOut(paragraph);
  Shaped shaped{.missingGlyphs = pango_layout_get_unknown_glyphs_count(layout.get())};
  for (const GSList* line = pango_layout_get_lines_readonly(layout.get()); line; line = line->next) {
    shaped.lines.push_back(library->Read(static_cast<PangoLayoutLine*>(line->data)));
  }
  return shaped;
}

Typesetter::GlyphPicture PangoTypesetter::Rasterize(GlyphId glyph, float pixelsPerEm, float outlinePixels) {
  // Throws std::out_of_range for a font number that was not given out.
  const auto& [font, colored] = library->fonts.at(glyph.font);
  const double scale = pixelsPerEm / ShapingPixels;
  // The extra pixel leaves room for the soft edge of antialiasing.
  const PangoRectangle box = InkInPixels(font.get(), glyph.index, scale, outlinePixels + 1);
  if (box.width == 0 || (colored && outlinePixels > 0)) return {};

  std::vector<std::uint32_t> argb(static_cast<std::size_t>(box.width) * box.height);
  // The surface borrows the buffer's memory, so the buffer is declared first and outlives it.
  const Owned<cairo_surface_t, cairo_surface_destroy> surface{cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32, box.width, box.height, box.width * 4)};
  const Owned<cairo_t, cairo_destroy> painter{cairo_create(surface.get())};
  // Moved before scaling, since the box is in pixels. The outline is drawn under the scale and so
  // is divided by it: 3 pixels at 0.5 become 6.
  cairo_translate(painter.get(), -box.x, -box.y);
  cairo_scale(painter.get(), scale, scale);
  Paint(painter.get(), font.get(), glyph.index, colored, outlinePixels / scale);
  cairo_surface_flush(surface.get());
  return {{box.width, box.height, ToStraightRgba(argb)}, box.x, -box.y, colored};
}

}  // namespace radever::platform
