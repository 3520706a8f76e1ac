#pragma once

#include <functional>
#include <memory>

#include "platform/Pictures.h"

namespace radever {

/// A picture that can be drawn; always held by a shared pointer. It reaches the GPU when it is first drawn and leaves
/// it after its last holder lets go, so a game that draws nothing needs no GPU.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  using Source = std::function<platform::Picture()>;

  static std::shared_ptr<Texture> FromPicture(platform::Picture picture);
  /// Reads its source when the pixels are first needed, and keeps no copy once the GPU has them.
  static std::shared_ptr<Texture> FromSource(Source source);
  /// A transparent texture that is meant to be changed. It has no mipmaps.
  static std::shared_ptr<Texture> Blank(int width, int height);

  int Width();
  int Height();
  const platform::Picture& Pixels();

  /// Overwrites the pixels from (x, y), counted from the top left. The picture must fit.
  void Paste(const platform::Picture& part, int x, int y);
  /// Adds transparent rows at the bottom.
  void GrowTo(int height);

 private:
  friend class GpuTextures;

  void MarkChanged(int firstRow, int endRow);

  Source source;
  platform::Picture picture;
  bool mipmaps = true;
  int firstChangedRow = 0;
  int endChangedRow = 0;
};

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
