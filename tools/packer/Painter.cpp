#include "Painter.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>

#include "Support.h"
#include "Xml.h"

namespace radever::packer {
namespace {

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Context = Owned<cairo_t, cairo_destroy>;
using Layout = Owned<PangoLayout, g_object_unref>;

/// The colour font holds bitmaps of this size; drawing it at any other would resample them twice.
constexpr double EmojiFontSize = 109;
constexpr int EmojiWidth = 136, EmojiHeight = 128;

Surface NewSurface(int width, int height) {
  return Surface{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)};
}

std::string EncodePng(cairo_surface_t* surface) {
  std::string png;
  const auto append = [](void* target, const unsigned char* bytes, unsigned count) {
    static_cast<std::string*>(target)->append(bytes, bytes + count);
    return CAIRO_STATUS_SUCCESS;
  };
  if (const cairo_status_t status = cairo_surface_write_to_png_stream(surface, append, &png)) {
    throw std::runtime_error{cairo_status_to_string(status)};
  }
  return png;
}

Layout LayOutText(const std::string& text, const std::string& font, double size) {
  const Owned<PangoContext, g_object_unref> context{pango_font_map_create_context(pango_cairo_font_map_get_default())};
  const Owned<PangoFontDescription, pango_font_description_free> description{
      pango_font_description_from_string(font.c_str())};
  pango_font_description_set_absolute_size(description.get(), size * PANGO_SCALE);
  Layout layout{pango_layout_new(context.get())};
  pango_layout_set_font_description(layout.get(), description.get());
  pango_layout_set_text(layout.get(), text.c_str(), -1);
  return layout;
}

/// librsvg draws colour glyphs black, so Pango draws them and the SVG gets a picture.
void EmbedEmoji(xmlNode* element) {
  const std::string glyph = xml::Text(element);
  const Layout layout = LayOutText(glyph, "Noto Color Emoji", EmojiFontSize);
  if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0) {
    throw std::runtime_error{fmt::format("no font has {}; install fonts-noto-color-emoji or pick another", glyph)};
  }
  const Surface surface = NewSurface(EmojiWidth, EmojiHeight);
  pango_cairo_show_layout(Context{cairo_create(surface.get())}.get(), layout.get());
  const std::string png = EncodePng(surface.get());
  const Owned<char, g_free> base64{g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size())};

  const double height = xml::Number(element, "size", 100), width = height * EmojiWidth / EmojiHeight;
  xml::Recast(element, "image");
  xml::SetAttribute(element, "x", fmt::to_string(xml::Number(element, "x", 0) - width / 2));
  xml::SetAttribute(element, "y", fmt::to_string(xml::Number(element, "y", 0) - height / 2));
  xml::SetAttribute(element, "width", fmt::to_string(width));
  xml::SetAttribute(element, "height", fmt::to_string(height));
  xml::SetAttribute(element, "href", fmt::format("data:image/png;base64,{}", base64.get()));
}

void ShrinkToFit(xmlNode* text) {
  const double size = xml::Number(text, "font-size", 16), room = xml::Number(text, "fit", 0);
  const std::string font = fmt::format("{}, {}", xml::Attribute(text, "font-family").value_or("Noto Sans"),
                                       xml::Attribute(text, "font-weight").value_or(""));
  int width = 0;
  pango_layout_get_pixel_size(LayOutText(xml::Text(text), font, size).get(), &width, nullptr);
  if (width > room) xml::SetAttribute(text, "font-size", fmt::to_string(size * room / width));
}

/// Rewrites what the art adds to SVG in terms that librsvg knows.
std::string ToPlainSvg(const std::string& svg) {
  const auto document = xml::Parse(svg);
  xmlNode* root = xmlDocGetRootElement(document.get());
  for (xmlNode* element : xml::Descendants(root)) {
    if (xml::Name(element) == "emoji") EmbedEmoji(element);
    if (xml::Attribute(element, "fit")) ShrinkToFit(element);
  }
  return xml::Serialize(root);
}

Surface Paint(const Drawing& drawing) {
  const std::string svg = ToPlainSvg(drawing.svg);
  GError* error = nullptr;
  const Owned<RsvgHandle, g_object_unref> handle{
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error)};
  if (!handle) Throw(error);
  Surface surface = NewSurface(drawing.pixelWidth, drawing.pixelHeight);
  const Context context{cairo_create(surface.get())};
  const RsvgRectangle whole{0, 0, static_cast<double>(drawing.pixelWidth), static_cast<double>(drawing.pixelHeight)};
  if (!rsvg_handle_render_document(handle.get(), context.get(), &whole, &error)) Throw(error);
  return surface;
}

}  // namespace

void PaintPage(const Page& page, const std::filesystem::path& file) {
  const Surface surface = NewSurface(page.width, page.height);
  const Context context{cairo_create(surface.get())};
  for (const Placement& place : page.placements) {
    const Drawing& drawing = *place.drawing;
    const Surface sprite = Regarding(drawing.address, [&] { return Paint(drawing); });
    cairo_set_source_surface(context.get(), sprite.get(), place.x, place.y);
    cairo_pattern_set_extend(cairo_get_source(context.get()), CAIRO_EXTEND_PAD);
    cairo_rectangle(context.get(), place.x - page.gutter, place.y - page.gutter, drawing.pixelWidth + 2 * page.gutter,
                    drawing.pixelHeight + 2 * page.gutter);
    cairo_fill(context.get());
  }
  WriteFile(file, EncodePng(surface.get()));
}

}  // namespace radever::packer
