#pragma once

#include <map>
#include <memory>

#include "engine/render/Texture.h"
#include "platform/Gpu.h"

namespace radever {

/// Keeps the GPU's copies of textures: made on first use, brought up to date, and freed after the texture has gone.
class GpuTextures {
 public:
  /// The worker reads, side by side, the textures that one drawing needs for the first time.
  GpuTextures(platform::Gpu& gpu, Texture::Worker worker) : gpu{gpu}, worker{std::move(worker)} {}
  GpuTextures(const GpuTextures&) = delete;
  GpuTextures& operator=(const GpuTextures&) = delete;
  ~GpuTextures();

  /// Starts reading a texture that is about to be uploaded, so that the uploads that follow wait for them all at once.
  void Prepare(Texture& texture) { texture.Prefetch(worker); }
  platform::Gpu::TextureId Upload(Texture& texture);
  void FreeUnused();
  /// Frees the copies that can be read again from their source and have not been drawn since the last call.
  void FreeIdle();

 private:
  struct Copy {
    platform::Gpu::TextureId id = platform::Gpu::TextureId::None;
    int height = 0;
    bool drawn = false;
  };

  void Replace(Copy& copy, Texture& texture);

  platform::Gpu& gpu;
  Texture::Worker worker;
  std::map<std::weak_ptr<Texture>, Copy, std::owner_less<>> copies;
};

}  // namespace radever
