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

  /// How many times the sides of a texture read from a source are halved on their way to the GPU: a screen that
  /// shows a page at half its size or less would draw from its half-size mipmap anyway. A copy at another detail
  /// serves until the texture has been read again.
  void SetHalvings(int value) { halvings = value; }
  /// Starts reading a texture that is about to be uploaded, so that the uploads that follow wait for them all at
  /// once. True when uploading it would not wait.
  bool Prepare(Texture& texture);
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

  void UploadRead(Copy& copy, Texture& texture);
  void UploadPixels(Copy& copy, Texture& texture);
  void Replace(Copy& copy, Texture& texture, std::span<const platform::Picture> levels, SolidBlocks solid);
  /// Frees the pixels that the GPU has taken on the worker.
  void LetGo(Texture::Levels levels) const;

  platform::Gpu& gpu;
  Texture::Worker worker;
  int halvings = 0;
  std::map<std::weak_ptr<Texture>, Copy, std::owner_less<>> copies;
};

}  // namespace radever
