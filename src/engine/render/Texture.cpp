#include "engine/render/Texture.h"

#include <algorithm>

namespace radever {
namespace {

constexpr std::ptrdiff_t BytesPerPixel = 4;

}  // namespace

std::shared_ptr<Texture> Texture::FromPicture(platform::Picture picture) {
  auto texture = std::make_shared<Texture>();
  texture->picture = std::move(picture);
  return texture;
}

std::shared_ptr<Texture> Texture::FromSource(Source source) {
  auto texture = FromPicture({});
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
  if (picture.rgba.empty() && source) picture = source();
  return picture;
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

void Texture::MarkChanged(int firstRow, int endRow) {
  firstChangedRow = firstChangedRow == endChangedRow ? firstRow : std::min(firstChangedRow, firstRow);
  endChangedRow = std::max(endChangedRow, endRow);
}

}  // namespace radever
