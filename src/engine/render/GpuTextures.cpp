#include "engine/render/GpuTextures.h"

#include "engine/render/Texture.h"

namespace radever {
namespace {

std::vector<std::uint8_t> PremultipliedRows(const platform::Picture& picture, int firstRow, int endRow) {
  const std::ptrdiff_t stride = std::ptrdiff_t{4} * picture.width;
  std::vector<std::uint8_t> rows(picture.rgba.begin() + firstRow * stride, picture.rgba.begin() + endRow * stride);
  for (std::uint8_t *pixel = rows.data(), *end = pixel + rows.size(); pixel != end; pixel += 4) {
    const unsigned alpha = pixel[3];
    if (alpha == 255) continue;
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * alpha + 127) / 255;
  }
  return rows;
}

}  // namespace

GpuTextures::~GpuTextures() {
  for (const auto& [texture, copy] : copies) gpu.DestroyTexture(copy.id);
}

platform::Gpu::TextureId GpuTextures::Upload(Texture& texture) {
  Copy& copy = copies[texture.weak_from_this()];
  const bool changed = texture.firstChangedRow != texture.endChangedRow;
  if (copy.height != texture.Height() || (changed && texture.mipmaps)) {
    Replace(copy, texture);
  } else if (changed) {
    gpu.UpdateRows(copy.id, texture.firstChangedRow, texture.Width(),
                   PremultipliedRows(texture.picture, texture.firstChangedRow, texture.endChangedRow));
  }
  texture.firstChangedRow = texture.endChangedRow = 0;
  copy.drawn = true;
  return copy.id;
}

void GpuTextures::FreeUnused() {
  std::erase_if(copies, [this](const auto& entry) {
    if (entry.first.expired()) gpu.DestroyTexture(entry.second.id);
    return entry.first.expired();
  });
}

void GpuTextures::FreeIdle() {
  std::erase_if(copies, [this](const auto& entry) {
    const auto texture = entry.first.lock();
    const bool idle = texture && texture->source && !entry.second.drawn;
    if (idle) gpu.DestroyTexture(entry.second.id);
    return idle;
  });
  for (auto& [texture, copy] : copies) copy.drawn = false;
}

void GpuTextures::Replace(Copy& copy, Texture& texture) {
  if (copy.id != platform::Gpu::TextureId::None) gpu.DestroyTexture(copy.id);
  const platform::Picture& picture = texture.Pixels();
  copy = {
      gpu.CreateTexture(picture.width, picture.height, PremultipliedRows(picture, 0, picture.height), texture.mipmaps),
      picture.height};
  if (texture.source) texture.picture.rgba = std::vector<std::uint8_t>{};
}

}  // namespace radever
