/*
 * Paints the picture that fills in for an ad, with Cairo for the shapes and Pango for the text.
 * Paint picks a scale that fits the layout's fixed coordinates to the area in pixels, lets the
 * painter of the shape draw with it, and copies the surface out as RGBA bytes. Later calls cover
 * earlier ones, so each painter works from the background to the front. The hit test for the cross
 * shares its inset and unit with the card's painter, which keeps the two in step.
 */
#include "platform/desktop/ads/AdPlaceholder.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cstring>
#include <glm/geometric.hpp>
#include <numbers>

#include "platform/desktop/Owned.h"

namespace radever::platform {
namespace {

using glm::vec2;
using Rgb = std::uint32_t;

constexpr Rgb Night = 0x082B2C, Felt = 0x12564F, Jade = 0x23866A, Gold = 0xE9B949, Cream = 0xFFF3D0, Paper = 0xF0DDB0,
              Ink = 0x560E00, Wood = 0x7E3713, Lacquer = 0xB8282B;
constexpr double Turn = 2 * std::numbers::pi;
/// From the corners of a card to the centres of its badge and its cross.
constexpr float CornerInset = 110;

struct Lettering {
  const char* font = "Noto Sans Bold";
  float size = 40;
  Rgb color = Ink;
  float width = 760;
};

/// Paints in layout units, from the middle of a picture, with y down. Every shape is placed by its centre.
class Brush {
 public:
  Brush(glm::ivec2 pixels, float unit)
      : extent(vec2(pixels) / unit),
        pixels(pixels),
        surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels.x, pixels.y)),
        context(cairo_create(surface.get())) {
    // The shift comes before the scale because it is counted in pixels. A picture of 540 by 960
    // with a unit of 0.5 has its origin at pixel (270, 480) and spans 1080 by 1920 units.
    cairo_translate(context.get(), pixels.x / 2.0, pixels.y / 2.0);
    cairo_scale(context.get(), unit, unit);
  }

  /// A rounded box, shaded from top to bottom.
  void Plate(vec2 at, vec2 size, float radius, Rgb top, Rgb bottom) const {
    const vec2 reach = size / 2.f - radius;
    // Writing text leaves a current point behind, and without a new path the first arc would be
    // joined to it by a line.
    cairo_new_path(context.get());
    // With y down the angles grow clockwise, so the corners run from bottom right by way of the
    // left side to top right. Cairo joins the arcs with straight lines, and a radius of 0 gives
    // sharp corners.
    for (double angle = 0; const vec2 corner : {vec2{1, 1}, vec2{-1, 1}, vec2{-1, -1}, vec2{1, -1}}) {
      const vec2 centre = at + corner * reach;
      cairo_arc(context.get(), centre.x, centre.y, radius, angle, angle + Turn / 4);
      angle += Turn / 4;
    }
    Fill(cairo_pattern_create_linear(0, at.y - size.y / 2, 0, at.y + size.y / 2), top, bottom);
  }

  /// The same inside a golden edge.
  void Framed(vec2 at, vec2 size, float radius, Rgb top, Rgb bottom, float edge = 6) const {
    Plate(at, size, radius, Gold, Gold);
    Plate(at, size - 2 * edge, radius - edge, top, bottom);
  }

  void Rays(vec2 at, float radius) const {
    constexpr int Count = 16;
    for (int ray = 0; ray < Count; ++ray) {
      cairo_move_to(context.get(), at.x, at.y);
      cairo_arc(context.get(), at.x, at.y, radius, ray * Turn / Count, (ray + 0.5) * Turn / Count);
    }
    Fill(cairo_pattern_create_radial(at.x, at.y, 0, at.x, at.y, radius), Gold, Gold, 0);
  }

  void Write(vec2 at, const std::string& text, const Lettering& style) const {
    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_from_string(style.font));
    pango_font_description_set_absolute_size(font.get(), style.size * PANGO_SCALE);
    const Owned<PangoLayout, g_object_unref> layout(pango_cairo_create_layout(context.get()));
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
    // The width both wraps the text and centres it, as the layout starts half a width left of the
    // target. The height depends on the wrapping, so it is measured afterwards.
    pango_layout_set_width(layout.get(), static_cast<int>(style.width * PANGO_SCALE));
    pango_layout_set_text(layout.get(), text.c_str(), -1);

    int height = 0;
    pango_layout_get_pixel_size(layout.get(), nullptr, &height);
    cairo_set_source_rgb(context.get(), Channel(style.color, 16), Channel(style.color, 8), Channel(style.color, 0));
    cairo_move_to(context.get(), at.x - style.width / 2, at.y - height / 2.0);
    pango_cairo_show_layout(context.get(), layout.get());
  }

  void Emblem(vec2 at, const std::string& emoji, float size) const {
    Write(at, emoji, {.font = "Noto Color Emoji", .size = size});
  }

  void Badge(vec2 at, const std::string& text) const {
    Framed(at, {110, 64}, 20, Lacquer, Lacquer, 4);
    Write(at, text, {.size = 36, .color = Cream});
  }

  void Disc(vec2 at, const std::string& text, float diameter) const {
    Framed(at, vec2{diameter}, diameter / 2, Cream, Paper);
    Write(at, text, {.size = diameter * 0.6f, .color = Wood});
  }

  Picture Finish() const {
    cairo_surface_flush(surface.get());
    Picture picture{pixels.x, pixels.y, std::vector<std::uint8_t>(std::size_t{4} * pixels.x * pixels.y)};
    const unsigned char* source = cairo_image_surface_get_data(surface.get());
    // Cairo keeps a pixel as one 32-bit word in the machine's byte order, so shifts pick out red,
    // green, blue and alpha: 0x80402010 becomes 40, 20, 10, 80 in hex. Rows of this format have no
    // padding. If the surface has no data, the picture stays transparent.
    for (std::uint8_t *target = picture.rgba.data(), *end = target + picture.rgba.size(); source && target != end;
         source += 4) {
      std::uint32_t argb = 0;
      std::memcpy(&argb, source, sizeof argb);
      for (const int shift : {16, 8, 0, 24}) *target++ = static_cast<std::uint8_t>(argb >> shift);
    }
    return picture;
  }

  const vec2 extent;

 private:
  static double Channel(Rgb color, int shift) { return (color >> shift & 0xFF) / 255.0; }

  void Fill(cairo_pattern_t* made, Rgb from, Rgb to, double lastAlpha = 1) const {
    // Takes over the pattern; the context holds a reference of its own once the source is set.
    const Owned<cairo_pattern_t, cairo_pattern_destroy> gradient(made);
    cairo_pattern_add_color_stop_rgb(made, 0, Channel(from, 16), Channel(from, 8), Channel(from, 0));
    cairo_pattern_add_color_stop_rgba(made, 1, Channel(to, 16), Channel(to, 8), Channel(to, 0), lastAlpha);
    cairo_set_source(context.get(), made);
    cairo_fill(context.get());
  }

  glm::ivec2 pixels;
  Owned<cairo_surface_t, cairo_surface_destroy> surface;
  Owned<cairo_t, cairo_destroy> context;
};

constexpr const char* Serif = "Noto Serif Bold";

void PaintCard(const Brush& brush, const AdPlaceholder::Wording& wording, int secondsLeft) {
  const vec2 corner = brush.extent / 2.f - CornerInset;
  brush.Plate({}, brush.extent, 0, Felt, Night);
  brush.Badge(-corner, wording.badge);
  brush.Disc({corner.x, -corner.y}, "×", 110);

  brush.Framed({}, {900, 1100}, 64, Wood, Ink);
  brush.Plate({}, {848, 1048}, 42, Cream, Paper);
  // The medal painted next hides the middle of the rays, which show from 160 to 330 units out.
  brush.Rays({0, -190}, 330);
  brush.Framed({0, -190}, vec2{320}, 160, Jade, Felt, 10);
  brush.Emblem({0, -190}, wording.emblem, 170);
  brush.Write({0, 160}, wording.title, {.font = Serif, .size = 76});
  brush.Write({0, 310}, wording.note, {.color = Wood, .width = 720});
  brush.Disc({0, 540}, std::to_string(secondsLeft), 160);
}

void PaintStrip(const Brush& brush, const AdPlaceholder::Wording& wording) {
  brush.Plate({}, brush.extent, 0, Gold, Gold);
  // Lies four units lower than the gold beneath it, which leaves a golden line along the top.
  brush.Plate({0, 4}, brush.extent, 0, Felt, Night);
  brush.Emblem({-440, 2}, wording.emblem, 76);
  brush.Write({0, -22}, wording.title, {.font = Serif, .size = 44, .color = Cream});
  brush.Write({0, 30}, wording.note, {.size = 30, .color = Gold});
  brush.Badge({440, 2}, wording.badge);
}

void PaintTile(const Brush& brush, const AdPlaceholder::Wording& wording, bool withRays) {
  const float side = std::min(brush.extent.x, brush.extent.y);
  brush.Framed({}, brush.extent, 24, Jade, Felt, 4);
  if (withRays) brush.Rays({}, side / 2);
  brush.Emblem({}, wording.emblem, side / 2);
}

}  // namespace

// The tighter side decides, so the whole layout fits: 1920 by 1080 gives the smaller of 1.78 and
// 0.56.
float AdPlaceholder::UnitOn(glm::ivec2 screen) { return std::min(screen.x / 1080.f, screen.y / 1920.f); }

bool AdPlaceholder::HitsCross(glm::ivec2 screen, vec2 press) {
  // The subtraction measures the press from the top right corner, where the cross lies 110 units
  // in from both edges. Its disc has a radius of 55, so a press just outside it counts too. On a
  // screen of 540 by 960 the centre is at (485, 905).
  return glm::distance((vec2(screen) - press) / UnitOn(screen), vec2{CornerInset}) < 80;
}

Picture AdPlaceholder::Paint() const {
  const glm::ivec2 pixels{area.width, area.height};
  // Shapes other than the card are scaled by height alone: a media area 600 pixels high gets a
  // unit of 2, whatever its width.
  const float ownHeight = shape == Shape::Strip ? StripHeight : shape == Shape::Media ? 300 : 110;
  const Brush brush{pixels, shape == Shape::Card ? UnitOn(pixels) : pixels.y / ownHeight};
  switch (shape) {
    case Shape::Card: PaintCard(brush, wording, secondsLeft); break;
    case Shape::Strip: PaintStrip(brush, wording); break;
    case Shape::Media:
    case Shape::Icon: PaintTile(brush, wording, shape == Shape::Media); break;
  }
  return brush.Finish();
}

}  // namespace radever::platform
