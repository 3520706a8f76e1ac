/*
 * Prepares RGBA pixels, four bytes each, for drawing at smaller sizes. `Halve` weighs four pixels
 * alike whatever their alpha, so colours need multiplying by alpha beforehand, or hidden colours
 * of clear pixels would bleed into edges.
 */
#include "engine/render/Mipmaps.h"

#include <algorithm>
#include <cstddef>

namespace radever {
namespace {
constexpr std::ptrdiff_t BytesPerPixel = 4;
}

// Works in place and must run once per picture, as a second run would darken translucent pixels
// again.
void PremultiplyAlpha(std::span<std::uint8_t> rgba) {
  for (auto pixel = rgba.begin(); pixel + BytesPerPixel <= rgba.end(); pixel += BytesPerPixel) {
    const unsigned alpha = pixel[3];
    if (alpha == 255) continue;
    // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 25727 / 255, so 100.
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * alpha + 127) / 255;
  }
}

platform::Picture Halve(const platform::Picture& picture) {
  platform::Picture half{std::max(picture.width / 2, 1), std::max(picture.height / 2, 1), {}};
  half.rgba.resize(BytesPerPixel * half.width * half.height);
  // Clamping matters for a side of 1, whose single row or column is then read twice. Of a longer
  // odd side the last one is left out: 5 becomes 2.
  const auto at = [&picture](int x, int y) {
    return picture.rgba.data() + BytesPerPixel * (std::ptrdiff_t{std::min(y, picture.height - 1)} * picture.width +
                                                  std::min(x, picture.width - 1));
  };
  std::uint8_t* out = half.rgba.data();
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x, out += BytesPerPixel) {
      const std::uint8_t *a = at(2 * x, 2 * y), *b = at(2 * x + 1, 2 * y);
      const std::uint8_t *c = at(2 * x, 2 * y + 1), *d = at(2 * x + 1, 2 * y + 1);
      for (int channel = 0; channel < BytesPerPixel; ++channel) {
        out[channel] = static_cast<std::uint8_t>((a[channel] + b[channel] + c[channel] + d[channel] + 2) / 4);
      }
    }
  }
  return half;
}

std::string HalfPageFile(std::string_view page) {
  constexpr std::string_view Png = ".png";
  // "page.png" becomes "page.half.png"; a name without that ending just gets the new one.
  if (page.ends_with(Png)) page.remove_suffix(Png.size());
  return std::string{page} + ".half.png";
}

}  // namespace radever
