#pragma once

#include <map>
#include <memory>

#include "platform/Gpu.h"

namespace radever {

class Texture;

/// Keeps the GPU's copies of textures: made on first use, brought up to date, and freed after the texture has gone.
class GpuTextures {
 public:
  explicit GpuTextures(platform::Gpu& gpu) : gpu{gpu} {}
  GpuTextures(const GpuTextures&) = delete;
  GpuTextures& operator=(const GpuTextures&) = delete;
  ~GpuTextures();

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
  std::map<std::weak_ptr<Texture>, Copy, std::owner_less<>> copies;
};

}  // namespace radever
