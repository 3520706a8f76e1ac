#include "engine/render/GpuTextures.h"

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
    if (const auto living = texture.lock()) living->gpuHalvings = Texture::NotOnGpu;
  }
}

bool GpuTextures::Prepare(Texture& texture) {
  texture.Prefetch(worker, halvings);
  return texture.IsReady(halvings);
}

platform::Gpu::TextureId GpuTextures::Upload(Texture& texture) {
  Copy& copy = copies[texture.weak_from_this()];
  if (texture.source) {
    UploadRead(copy, texture);
  } else {
    UploadPixels(copy, texture);
  }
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
      texture->gpuHalvings = Texture::NotOnGpu;
    }
    return idle;
  });
  for (auto& [texture, copy] : copies) copy.drawn = false;
}

void GpuTextures::UploadRead(Copy& copy, Texture& texture) {
  if (texture.gpuHalvings == halvings) return;
  if (texture.gpuHalvings != Texture::NotOnGpu) {
    // Until then the copy at the old detail is drawn, so that a change of detail never makes a frame wait.
    texture.Prefetch(worker, halvings);
    if (!texture.HasRead(halvings)) return;
  }
  Replace(copy, texture.TakeLevels(halvings));
  texture.gpuHalvings = halvings;
}

void GpuTextures::UploadPixels(Copy& copy, Texture& texture) {
  const bool changed = texture.firstChangedRow != texture.endChangedRow;
  if (copy.height != texture.Height() || (changed && texture.mipmaps)) {
    Replace(copy, texture.TakeLevels(0));
  } else if (changed) {
    gpu.UpdateRows(copy.id, texture.firstChangedRow, texture.Width(),
                   PremultipliedRows(texture.picture, texture.firstChangedRow, texture.endChangedRow));
  }
  texture.firstChangedRow = texture.endChangedRow = 0;
}

void GpuTextures::Replace(Copy& copy, const Texture::Levels& levels) {
  if (copy.id != platform::Gpu::TextureId::None) gpu.DestroyTexture(copy.id);
  copy.id = gpu.CreateTexture(levels);
  copy.height = levels.front().height;
}

}  // namespace radever
