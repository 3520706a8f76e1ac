#include "engine/render/GpuTextures.h"

namespace radever {

GpuTextures::~GpuTextures() {
  for (const auto& [texture, copy] : copies) {
    gpu.DestroyTexture(copy.id);
    if (const auto living = texture.lock()) living->ForgetGpuCopy();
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
      texture->ForgetGpuCopy();
    }
    return idle;
  });
  for (auto& [texture, copy] : copies) copy.drawn = false;
}

void GpuTextures::UploadRead(Copy& copy, Texture& texture) {
  const bool held = copy.id != platform::Gpu::TextureId::None;
  if (held && texture.gpuHalvings == halvings) return;
  if (held) {
    // Until then the copy at the old detail is drawn, so that a change of detail never makes a frame wait.
    texture.Prefetch(worker, halvings);
    if (!texture.HasRead(halvings)) return;
  }
  Texture::Reading read = texture.TakeLevels(halvings);
  texture.gpuHalvings = halvings;
  // What could not be read again is still drawn as it was; what was never read, not at all.
  if (held && read.levels.empty()) return;
  static const platform::Picture nothing{1, 1, {0, 0, 0, 0}};
  Replace(copy, texture, read.levels.empty() ? std::span<const platform::Picture>(&nothing, 1) : std::span(read.levels),
          std::move(read.solid));
  LetGo(std::move(read.levels));
}

void GpuTextures::LetGo(Texture::Levels levels) const {
  // Handing a page's pixels back to the system can take milliseconds, which a panel's first frame cannot spare.
  if (!levels.empty()) worker([pixels = std::make_shared<const Texture::Levels>(std::move(levels))] {});
}

void GpuTextures::UploadPixels(Copy& copy, Texture& texture) {
  const bool changed = texture.firstChangedRow != texture.endChangedRow;
  if (copy.height != texture.Height() || (changed && texture.mipmaps)) {
    // Without mipmaps its own pixels go as they are.
    if (texture.mipmaps) {
      Texture::Reading read = texture.TakeLevels(0);
      Replace(copy, texture, read.levels, std::move(read.solid));
      LetGo(std::move(read.levels));
    } else {
      // What has no mipmaps, such as the glyphs' page, changes in parts and is never solid.
      Replace(copy, texture, {&texture.picture, 1}, {});
    }
  } else if (changed) {
    constexpr std::ptrdiff_t BytesPerPixel = 4;
    const std::ptrdiff_t stride = BytesPerPixel * texture.Width();
    const auto rows =
        std::span(texture.picture.rgba)
            .subspan(texture.firstChangedRow * stride, (texture.endChangedRow - texture.firstChangedRow) * stride);
    gpu.UpdateRows(copy.id, texture.firstChangedRow, texture.Width(), rows);
  }
  texture.firstChangedRow = texture.endChangedRow = 0;
}

void GpuTextures::Replace(Copy& copy, Texture& texture, std::span<const platform::Picture> levels, SolidBlocks solid) {
  texture.Revise();
  if (copy.id != platform::Gpu::TextureId::None) gpu.DestroyTexture(copy.id);
  copy.id = gpu.CreateTexture(levels);
  copy.height = levels.front().height;
  texture.gpuSize = {levels.front().width, levels.front().height};
  texture.solid = std::move(solid);
}

}  // namespace radever
