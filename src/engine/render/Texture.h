#pragma once

#include <functional>
#include <future>
#include <memory>
#include <span>

#include "platform/Pictures.h"

namespace radever {

/// A picture that can be drawn; always held by a shared pointer. It reaches the GPU when it is first drawn and leaves
/// it after its last holder lets go, so a game that draws nothing needs no GPU.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  /// Reads the pixels. It may run on a worker, so it touches nothing but what it holds and the device's files and
  /// pictures; it throws when the picture cannot be had.
  using Source = std::function<platform::Picture()>;
  /// Runs work on another thread.
  using Worker = std::function<void(std::function<void()>)>;

  static std::shared_ptr<Texture> FromPicture(platform::Picture picture);
  /// Reads its source when the pixels are first needed, or earlier through `Prefetch`, and keeps no copy once the GPU
  /// has them. Given the size that the source will have, it is measured without being read.
  static std::shared_ptr<Texture> FromSource(Source source, int width = 0, int height = 0);
  /// A transparent texture that is meant to be changed. It has no mipmaps.
  static std::shared_ptr<Texture> Blank(int width, int height);

  int Width();
  int Height();
  /// A texture from a source keeps its pixels premultiplied, as the GPU takes them, since it is never changed; the
  /// others keep straight alpha. A source that fails is reported and leaves one transparent pixel.
  const platform::Picture& Pixels();

  /// Starts reading the source on a worker, unless the pixels are here, on the GPU or already on their way.
  void Prefetch(const Worker& worker);
  /// Whether drawing it now would not wait for its source.
  bool IsReady() const;

  /// Overwrites the pixels from (x, y), counted from the top left. The picture must fit.
  void Paste(const platform::Picture& part, int x, int y);
  /// Adds transparent rows at the bottom.
  void GrowTo(int height);

 private:
  friend class GpuTextures;

  void MarkChanged(int firstRow, int endRow);

  Source source;
  std::future<platform::Picture> pending;
  platform::Picture picture;
  bool mipmaps = true;
  bool onGpu = false;
  int firstChangedRow = 0;
  int endChangedRow = 0;
};

/// Scales each colour by its pixel's alpha, as the GPU blends.
void PremultiplyAlpha(std::span<std::uint8_t> rgba);

/// A texture that the renderer draws into. Its content is on the GPU alone; `Renderer::Read` fetches it.
class RenderTarget {
 public:
  /// No target.
  RenderTarget() = default;
  RenderTarget(int width, int height) : texture{Texture::Blank(width, height)} {}

  explicit operator bool() const { return texture != nullptr; }
  bool operator==(const RenderTarget&) const = default;

  int Width() const { return texture->Width(); }
  int Height() const { return texture->Height(); }
  Texture& GetTexture() const { return *texture; }

 private:
  std::shared_ptr<Texture> texture;
};

}  // namespace radever
