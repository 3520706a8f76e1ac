#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <span>

#include "engine/core/Math.h"
#include "platform/Pictures.h"

namespace radever {

/// Which square blocks of a picture are wholly opaque. A drawing that samples only within them covers what lies under
/// it, which need not be drawn.
class SolidBlocks {
 public:
  /// Nothing is solid.
  SolidBlocks() = default;
  /// Of premultiplied pixels.
  explicit SolidBlocks(const platform::Picture& picture);

  /// Whether all that the GPU can read of the picture is opaque where it draws the rectangle, given in shares of the
  /// picture's width and height, over that many pixels of the screen.
  bool Covers(const Rect& share, Vec2 drawnSize) const;

 private:
  static constexpr int Side = 16;

  /// How many blocks are not solid above and left of a block's corner.
  std::uint32_t Before(int column, int row) const { return holes[row * (columns + 1) + column]; }

  int width = 0, height = 0, columns = 0, rows = 0;
  std::vector<std::uint32_t> holes;
};

/// A picture that can be drawn; always held by a shared pointer. It reaches the GPU when it is first drawn and leaves
/// it after its last holder lets go, so a game that draws nothing needs no GPU.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  /// Reads the pixels. It may run on a worker, so it touches nothing but what it holds and the device's files and
  /// pictures; it throws when the picture cannot be had.
  using Source = std::function<platform::Picture()>;
  /// Runs work on another thread.
  using Worker = std::function<void(std::function<void()>)>;
  /// What the GPU takes: the picture and then its mipmaps, each half the size of the one before, all premultiplied.
  using Levels = std::vector<platform::Picture>;
  /// The levels, and where the first is opaque.
  struct Reading {
    Levels levels;
    SolidBlocks solid;
  };

  /// Takes a picture with straight alpha. One drawn only at its own size needs no mipmaps.
  static std::shared_ptr<Texture> FromPicture(platform::Picture picture, bool mipmaps = true);
  /// Reads its source when the pixels are first needed, or earlier through `Prefetch`, and keeps no copy once the GPU
  /// has them. Given the size that the source will have, it is measured without being read. `half`, where there is
  /// one, reads the picture's first mipmap, premultiplied (`Halve`), which is all that a halving or more needs.
  static std::shared_ptr<Texture> FromSource(Source source, int width = 0, int height = 0, Source half = {});
  /// A texture that only the GPU draws into and holds.
  static std::shared_ptr<Texture> ForTarget(int width, int height);
  /// A transparent texture that is meant to be changed. It has no mipmaps. Memory to grow to the largest height is set
  /// aside untouched, so that growing never moves what is there.
  static std::shared_ptr<Texture> Blank(int width, int height, int largestHeight = 0);

  /// The full size, whatever detail the GPU has of it.
  int Width();
  int Height();
  /// The pixels of a texture that has no source, premultiplied as the GPU takes them, so that they go up without a
  /// copy; what a source gives goes to the GPU alone.
  const platform::Picture& Pixels() const { return picture; }

  /// Starts reading the source on a worker, unless the pixels at that detail are here, on the GPU or on their way.
  /// Each halving halves both sides of what the GPU gets, and keeps the mipmaps that are left.
  void Prefetch(const Worker& worker, int halvings = 0);
  /// Whether drawing it now would not wait for its source: it has been read at that detail, or the GPU has a copy of
  /// it at any detail, which serves until a new one is read.
  bool IsReady(int halvings = 0) const;

  /// Overwrites the pixels from (x, y), counted from the top left, with a picture of straight alpha. It must fit, and
  /// the texture have no source.
  void Paste(const platform::Picture& part, int x, int y);
  /// Adds transparent rows at the bottom.
  void GrowTo(int height);
  /// The memory set aside that growing to `height` rows would begin to use; empty where none is. It is not yet the
  /// picture's, and is only for the system to ready (`platform::Device::ReadyPages`).
  std::span<std::uint8_t> RoomToGrowTo(int height);

  /// Names what the GPU draws of it, and changes with it. No two textures ever share one, so two drawings with the
  /// same revision draw the same pixels, even when one texture took the other's place in memory.
  std::uint64_t Revision() const { return revision; }
  /// Notes that the GPU has drawn into it.
  void MarkDrawnInto() { Revise(); }
  /// Of what the GPU holds of it; nothing is solid in what changes in parts or only the GPU draws.
  const SolidBlocks& Solid() const { return solid; }
  /// The size of the GPU's copy, at the detail it has; none until it has one.
  Vec2i GpuSize() const { return gpuSize; }

 private:
  friend class GpuTextures;

  static constexpr int NotOnGpu = -1;

  /// Pixels as they are kept: premultiplied, or none.
  static std::shared_ptr<Texture> Holding(platform::Picture picture, bool mipmaps);

  /// What the GPU is given at that detail, read now if its reading has not begun. The texture keeps no copy of what
  /// it read. A source that fails is reported and gives nothing.
  Reading TakeLevels(int halvings);
  bool HasRead(int halvings) const;
  void MarkChanged(int firstRow, int endRow);
  void ForgetGpuCopy() {
    gpuHalvings = NotOnGpu;
    gpuSize = {0, 0};
  }

  Source source, half;
  std::future<Reading> pending;
  int pendingHalvings = 0;
  /// Without a source the pixels, premultiplied; with one only the size, since what is read goes to the GPU.
  platform::Picture picture;
  bool mipmaps = true;
  int gpuHalvings = NotOnGpu;
  Vec2i gpuSize{0, 0};
  int firstChangedRow = 0;
  int endChangedRow = 0;
  SolidBlocks solid;
  static std::uint64_t NextRevision();
  void Revise() { revision = NextRevision(); }

  std::uint64_t revision = NextRevision();
};

/// A texture that the renderer draws into. Its content is on the GPU alone; `Renderer::Read` fetches it.
class RenderTarget {
 public:
  /// No target.
  RenderTarget() = default;
  RenderTarget(int width, int height) : texture{Texture::ForTarget(width, height)} {}

  explicit operator bool() const { return texture != nullptr; }
  bool operator==(const RenderTarget&) const = default;

  int Width() const { return texture->Width(); }
  int Height() const { return texture->Height(); }
  Texture& GetTexture() const { return *texture; }

 private:
  std::shared_ptr<Texture> texture;
};

}  // namespace radever
