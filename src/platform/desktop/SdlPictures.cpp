#include "platform/desktop/SdlPictures.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "platform/desktop/LocalFiles.h"
#include "platform/desktop/Owned.h"
#include "platform/desktop/PictureHeader.h"

namespace radever::platform {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

constexpr int Channels = 4;
constexpr std::uintmax_t MaxFileBytes = 128 << 20;

[[noreturn]] void Reject(std::string_view fault) {
  const std::runtime_error error(fmt::format("The picture cannot be used: {}", fault));
  // SDL frees its error text by itself only on threads of its own making.
  if (gettid() != getpid()) SDL_TLSCleanup();
  throw error;
}

std::size_t Offset(const Picture& picture, int x, int y) {
  return (static_cast<std::size_t>(y) * picture.width + x) * Channels;
}

Picture Blank(int width, int height) {
  if (width <= 0 || height <= 0) Reject("it has no pixels");
  return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * Channels)};
}

void CheckWhole(const Picture& picture) {
  if (picture.rgba.empty() || picture.rgba.size() != Offset(picture, 0, picture.height)) {
    Reject("its pixels do not match its size");
  }
}

Picture ToPicture(Surface surface) {
  // Most pictures decode as they are kept, and a copy of a large one costs as much memory as the picture.
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) Reject(SDL_GetError());
  }
  Picture picture = Blank(surface->w, surface->h);
  const std::size_t stride = std::size_t{Channels} * picture.width;
  for (int row = 0; row < picture.height; ++row) {
    std::memcpy(&picture.rgba[static_cast<std::size_t>(row) * stride],
                static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::size_t>(row) * surface->pitch,
                stride);
  }
  return picture;
}

Picture Upright(Picture stored, int orientation) {
  if (orientation < 2 || orientation > 8) return stored;
  const bool transposed = orientation >= 5;
  const bool fromRight = orientation == 2 || orientation == 3 || orientation == 7 || orientation == 8;
  const bool fromBottom = orientation == 3 || orientation == 4 || orientation == 6 || orientation == 7;
  Picture upright = transposed ? Blank(stored.height, stored.width) : Blank(stored.width, stored.height);
  for (int y = 0; y < stored.height; ++y) {
    for (int x = 0; x < stored.width; ++x) {
      const auto from = Offset(stored, fromRight ? stored.width - 1 - x : x, fromBottom ? stored.height - 1 - y : y);
      const auto to = transposed ? Offset(upright, y, x) : Offset(upright, x, y);
      std::memcpy(&upright.rgba[to], &stored.rgba[from], Channels);
    }
  }
  return upright;
}

/// The stretch of a source row or column under one target pixel: at least a pixel long, so that enlarging blends too.
struct Footprint {
  Footprint(int index, int targetSize, int sourceSize) {
    const float ratio = static_cast<float>(sourceSize) / static_cast<float>(targetSize);
    const float centre = (static_cast<float>(index) + 0.5f) * ratio;
    const float reach = std::max(ratio, 1.f) / 2;
    from = std::max(centre - reach, 0.f);
    to = std::min(centre + reach, static_cast<float>(sourceSize));
    first = static_cast<int>(from);
    end = static_cast<int>(std::ceil(to));
  }

  float Share(int pixel) const {
    return (std::min(to, static_cast<float>(pixel + 1)) - std::max(from, static_cast<float>(pixel))) / (to - from);
  }

  float from, to;
  int first, end;
};

// Colours are weighted by their alpha, or the colour of invisible pixels would bleed into the edges.
void Average(const Picture& source, const Footprint& columns, const Footprint& rows, std::uint8_t* target) {
  std::array<float, 3> colour{};
  float alpha = 0;
  for (int y = rows.first; y < rows.end; ++y) {
    for (int x = columns.first; x < columns.end; ++x) {
      const std::uint8_t* pixel = &source.rgba[Offset(source, x, y)];
      const float weight = rows.Share(y) * columns.Share(x) * pixel[3];
      for (int c = 0; c < 3; ++c) colour[c] += weight * pixel[c];
      alpha += weight;
    }
  }
  const auto toByte = [](float value) { return static_cast<std::uint8_t>(std::min(std::lround(value), 255L)); };
  for (int c = 0; c < 3; ++c) target[c] = alpha > 0 ? toByte(colour[c] / alpha) : 0;
  target[3] = toByte(alpha);
}

bool IsPng(std::string_view file) {
  return file.size() >= 8 && png_sig_cmp(reinterpret_cast<png_const_bytep>(file.data()), 0, 8) == 0;
}

/// Straight into the picture's own pixels: through a surface a large page would take twice its memory for a while.
Picture DecodePng(std::string_view file) {
  png_image image{.opaque = nullptr, .version = PNG_IMAGE_VERSION};
  // Freeing it again is harmless once the library has, as it does after a failure and after the whole read.
  const Owned<png_image, png_image_free> reading(&image);
  if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) Reject(image.message);
  image.format = PNG_FORMAT_RGBA;
  // A 16-bit picture that says nothing of its gamma would otherwise be taken as linear, and come out lighter.
  image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  Picture picture = Blank(static_cast<int>(image.width), static_cast<int>(image.height));
  if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) Reject(image.message);
  return picture;
}

std::size_t AppendToString(SDL_RWops* stream, const void* bytes, std::size_t size, std::size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
  return count;
}

}  // namespace

// Left to itself the library would load its codecs on first use, which is not safe from two threads.
SdlPictures::SdlPictures() { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP); }

Picture SdlPictures::Decode(std::string_view file, std::size_t maxPixels) const {
  const auto header = ReadPictureHeader(file);
  if (!header) Reject("it is not a PNG, JPEG or WebP");
  if (header->width * header->height > maxPixels)
    Reject(fmt::format("{}x{} is too large", header->width, header->height));
  if (IsPng(file)) return Upright(DecodePng(file), header->orientation);
  Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE));
  if (!decoded) Reject(IMG_GetError());
  return Upright(ToPicture(std::move(decoded)), header->orientation);
}

Picture SdlPictures::Load(const std::string& path, int longestSide) const {
  std::error_code error;
  const auto bytes = std::filesystem::file_size(path, error);
  if (error) Reject(error.message());
  if (bytes > MaxFileBytes) Reject("its file is too large");
  Picture picture = Decode(ReadFile(path).value_or(""));

  const double ratio = static_cast<double>(longestSide) / std::max(picture.width, picture.height);
  if (ratio >= 1) return picture;
  const auto shrunk = [ratio](int side) { return std::max(static_cast<int>(std::lround(side * ratio)), 1); };
  return Scale(picture, shrunk(picture.width), shrunk(picture.height));
}

Picture SdlPictures::Scale(const Picture& picture, int width, int height) const {
  CheckWhole(picture);
  Picture scaled = Blank(width, height);
  for (int y = 0; y < height; ++y) {
    const Footprint rows(y, height, picture.height);
    for (int x = 0; x < width; ++x) {
      Average(picture, Footprint(x, width, picture.width), rows, &scaled.rgba[Offset(scaled, x, y)]);
    }
  }
  return scaled;
}

std::string SdlPictures::EncodePng(const Picture& picture) const {
  CheckWhole(picture);
  // The surface only borrows the pixels, and only to read them.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.rgba.data()),
                                                           picture.width, picture.height, Channels * 8,
                                                           picture.width * Channels, SDL_PIXELFORMAT_RGBA32));
  std::string file;
  SDL_RWops stream{.write = AppendToString};
  stream.hidden.unknown.data1 = &file;
  if (!surface || IMG_SavePNG_RW(surface.get(), &stream, SDL_FALSE) != 0) Reject(IMG_GetError());
  return file;
}

}  // namespace radever::platform
