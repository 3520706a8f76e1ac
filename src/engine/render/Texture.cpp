#include "engine/render/Texture.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Failures.h"

namespace radever {
namespace {

constexpr std::ptrdiff_t BytesPerPixel = 4;

}  // namespace

std::shared_ptr<Texture> Texture::FromPicture(platform::Picture picture) {
  auto texture = std::make_shared<Texture>();
  texture->picture = std::move(picture);
  return texture;
}

std::shared_ptr<Texture> Texture::FromSource(Source source, int width, int height) {
  auto texture = FromPicture({width, height, {}});
  texture->source = std::move(source);
  return texture;
}

std::shared_ptr<Texture> Texture::Blank(int width, int height) {
  auto texture = FromPicture({width, height, std::vector<std::uint8_t>(BytesPerPixel * width * height)});
  texture->mipmaps = false;
  return texture;
}

int Texture::Width() { return picture.width > 0 ? picture.width : Pixels().width; }

int Texture::Height() { return picture.height > 0 ? picture.height : Pixels().height; }

const platform::Picture& Texture::Pixels() {
  if (!picture.rgba.empty() || !source) return picture;
  try {
    if (pending.valid()) {
      picture = pending.get();
    } else {
      picture = source();
      PremultiplyAlpha(picture.rgba);
    }
  } catch (...) {
    Failures::Report("A texture", std::current_exception());
    picture = {1, 1, {0, 0, 0, 0}};
  }
  return picture;
}

void Texture::Prefetch(const Worker& worker) {
  if (IsReady() || pending.valid()) return;
  // The work holds its own copy of the source, so a texture freed meanwhile leaves it nothing dangling.
  auto work = std::make_shared<std::packaged_task<platform::Picture()>>([source = source] {
    platform::Picture read = source();
    PremultiplyAlpha(read.rgba);
    return read;
  });
  pending = work->get_future();
  worker([work] { (*work)(); });
}

bool Texture::IsReady() const {
  if (!source || onGpu || !picture.rgba.empty()) return true;
  return pending.valid() && pending.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
}

void Texture::Paste(const platform::Picture& part, int x, int y) {
  const std::ptrdiff_t stride = BytesPerPixel * part.width;
  for (int row = 0; row < part.height; ++row) {
    std::copy_n(part.rgba.begin() + row * stride, stride,
                picture.rgba.begin() + BytesPerPixel * ((y + row) * picture.width + x));
  }
  MarkChanged(y, y + part.height);
}

void Texture::GrowTo(int height) {
  picture.height = height;
  picture.rgba.resize(BytesPerPixel * picture.width * height);
  MarkChanged(0, height);
}

void PremultiplyAlpha(std::span<std::uint8_t> rgba) {
  for (auto pixel = rgba.begin(); pixel + BytesPerPixel <= rgba.end(); pixel += BytesPerPixel) {
    const unsigned alpha = pixel[3];
    if (alpha == 255) continue;
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * alpha + 127) / 255;
  }
}

void Texture::MarkChanged(int firstRow, int endRow) {
  firstChangedRow = firstChangedRow == endChangedRow ? firstRow : std::min(firstChangedRow, firstRow);
  endChangedRow = std::max(endChangedRow, endRow);
}

}  // namespace radever
