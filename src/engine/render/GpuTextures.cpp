#include "engine/render/GpuTextures.h"

#include "engine/render/Texture.h"

namespace radever {
namespace {

std::vector<std::uint8_t> PremultipliedRows(const platform::Picture& picture, int firstRow, int endRow) {
  const std::ptrdiff_t stride = std::ptrdiff_t{4} * picture.width;
  std::vector<std::uint8_t> rows(picture.rgba.begin() + firstRow * stride, picture.rgba.begin() + endRow * stride);
  PremultiplyAlpha(rows);
  return rows;
}

}  // namespace

GpuTextures::~GpuTextures() {
  for (const auto& [texture, copy] : copies) {
    gpu.DestroyTexture(copy.id);
    if (const auto living = texture.lock()) living->onGpu = false;
  }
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
    if (idle) {
      gpu.DestroyTexture(entry.second.id);
      texture->onGpu = false;
    }
    return idle;
  });
  for (auto& [texture, copy] : copies) copy.drawn = false;
}

void GpuTextures::Replace(Copy& copy, Texture& texture) {
  if (copy.id != platform::Gpu::TextureId::None) gpu.DestroyTexture(copy.id);
  texture.Pixels();
  platform::Picture& picture = texture.picture;
  if (!texture.source) {
    copy = {gpu.CreateTexture(picture.width, picture.height, PremultipliedRows(picture, 0, picture.height),
                              texture.mipmaps),
            picture.height};
    return;
  }
  // Read again from its source when it is needed again, so its pixels, already premultiplied, go as they are.
  copy = {gpu.CreateTexture(picture.width, picture.height, picture.rgba, texture.mipmaps), picture.height};
  texture.onGpu = true;
  picture.rgba = std::vector<std::uint8_t>{};
}

}  // namespace radever
