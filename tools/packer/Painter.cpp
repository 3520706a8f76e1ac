#include "Painter.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <vector>

#include "Support.h"
#include "Xml.h"
#include "engine/render/Mipmaps.h"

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

/// Cairo's pixels, premultiplied in native order, as the bytes of a PNG row: without alpha when the picture is opaque,
/// and with it straight otherwise, rounded as cairo's own writer does.
std::vector<png_byte> RowBytes(cairo_surface_t* surface, bool opaque) {
  const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  std::vector<png_byte> bytes;
  bytes.reserve(static_cast<std::size_t>(width) * height * (opaque ? 3 : 4));
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < width; ++x) {
      const std::uint32_t pixel = row[x], alpha = pixel >> 24;
      for (const int shift : {16, 8, 0}) {
        const std::uint32_t colour = pixel >> shift & 255;
        bytes.push_back(opaque ? colour : alpha == 0 ? 0 : (colour * 255 + alpha / 2) / alpha);
      }
      if (!opaque) bytes.push_back(alpha);
    }
  }
  return bytes;
}

bool IsOpaque(cairo_surface_t* surface) {
  const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    if (std::any_of(row, row + width, [](std::uint32_t pixel) { return pixel >> 24 != 255; })) return false;
  }
  return true;
}

// libpng reports a failure by jumping back here, so nothing in this function may need destroying.
bool WriteRows(png_structp png, png_infop info, int width, int height, bool opaque, png_bytepp rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, width, height, 8, opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  return true;
}

/// Rows go unfiltered. The art's flat colour compresses as well without filters, or better, and a page then decodes in
/// half the time: the splash's first picture waits for its backdrop to be decoded. The bytes are RGB when opaque, and
/// RGBA otherwise.
std::string EncodePng(std::vector<png_byte> bytes, int width, int height, bool opaque) {
  std::vector<png_bytep> rows(height);
  for (int y = 0; y < height; ++y) rows[y] = bytes.data() + static_cast<std::ptrdiff_t>(y) * width * (opaque ? 3 : 4);

  std::string png;
  png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = writer ? png_create_info_struct(writer) : nullptr;
  const auto append = [](png_structp writer, png_bytep data, png_size_t size) {
    static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<const char*>(data), size);
  };
  bool written = false;
  if (info) {
    png_set_write_fn(writer, &png, append, nullptr);
    png_set_filter(writer, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    written = WriteRows(writer, info, width, height, opaque, rows.data());
  }
  png_destroy_write_struct(&writer, &info);
  if (!written) throw std::runtime_error{"the PNG could not be written"};
  return png;
}

std::string EncodePng(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  const bool opaque = IsOpaque(surface);
  return EncodePng(RowBytes(surface, opaque), cairo_image_surface_get_width(surface),
                   cairo_image_surface_get_height(surface), opaque);
}

/// The page's first mipmap as the game makes it from the page's file (`HalfPageFile`), given the file's bytes: its
/// pixels with straight alpha, premultiplied and halved. It keeps its alpha premultiplied, and drops it where the page
/// is opaque.
std::string EncodeHalfPng(const std::vector<png_byte>& stored, int width, int height, bool opaque) {
  platform::Picture page{width, height, {}};
  if (opaque) {
    page.rgba.reserve(stored.size() / 3 * 4);
    for (std::size_t at = 0; at < stored.size(); at += 3) {
      page.rgba.insert(page.rgba.end(), {stored[at], stored[at + 1], stored[at + 2], 255});
    }
  } else {
    page.rgba.assign(stored.begin(), stored.end());
  }
  PremultiplyAlpha(page.rgba);
  platform::Picture half = Halve(page);
  if (!opaque) return EncodePng(std::move(half.rgba), half.width, half.height, false);
  std::vector<png_byte> rgb;
  rgb.reserve(half.rgba.size() / 4 * 3);
  for (std::size_t at = 0; at < half.rgba.size(); at += 4) {
    rgb.insert(rgb.end(), {half.rgba[at], half.rgba[at + 1], half.rgba[at + 2]});
  }
  return EncodePng(std::move(rgb), half.width, half.height, true);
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
std::string ToPlainSvg(xmlNode* root) {
  for (xmlNode* element : xml::Descendants(root)) {
    if (xml::Name(element) == "emoji") EmbedEmoji(element);
    if (xml::Attribute(element, "fit")) ShrinkToFit(element);
  }
  return xml::Serialize(root);
}

bool HoldsText(xmlNode* root) {
  return std::ranges::any_of(xml::Descendants(root), [](xmlNode* element) {
    const std::string_view name = xml::Name(element);
    return name == "text" || name == "emoji" || xml::Attribute(element, "fit");
  });
}

// Text laid out on two threads at once crashed the packer in Cairo's glyph extents, 4 packings in 48 run four at a
// time: what Pango and Cairo share of the fonts is not safe for that. Drawings with text are drawn one at a time.
std::mutex textLock;

Surface Paint(const Drawing& drawing) {
  const auto document = xml::Parse(drawing.svg);
  xmlNode* root = xmlDocGetRootElement(document.get());
  std::unique_lock lock{textLock, std::defer_lock};
  if (HoldsText(root)) lock.lock();
  const std::string svg = ToPlainSvg(root);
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

void PaintPage(const Page& page, const std::filesystem::path& file, bool withHalf) {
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
  cairo_surface_flush(surface.get());
  const bool opaque = IsOpaque(surface.get());
  std::vector<png_byte> bytes = RowBytes(surface.get(), opaque);
  if (withHalf) {
    WriteFile(file.parent_path() / HalfPageFile(file.filename().string()),
              EncodeHalfPng(bytes, page.width, page.height, opaque));
  }
  WriteFile(file, EncodePng(std::move(bytes), page.width, page.height, opaque));
}

}  // namespace radever::packer
