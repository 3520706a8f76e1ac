#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <utility>

#include "engine/core/Failures.h"
#include "engine/render/Mipmaps.h"

namespace radever {
namespace {

constexpr std::ptrdiff_t BytesPerPixel = 4;
// Smaller levels would mix the neighbours on an atlas page into each other.
constexpr int MipmapLevels = 4;

/// The levels from `first` on of a premultiplied picture's mipmaps, the picture itself being level 0.
Texture::Levels MipmapsOf(platform::Picture picture, int first, int count) {
  Texture::Levels levels;
  for (int level = 1; level < count; ++level) {
    platform::Picture smaller = Halve(picture);
    if (level - 1 >= first) levels.push_back(std::move(picture));
    picture = std::move(smaller);
  }
  levels.push_back(std::move(picture));
  return levels;
}

/// The levels, and where the first is opaque: what the GPU draws is averaged from it.
Texture::Reading WithSolidBlocks(Texture::Levels levels) {
  SolidBlocks solid = levels.empty() ? SolidBlocks{} : SolidBlocks{levels.front()};
  return {std::move(levels), std::move(solid)};
}

/// Where the source has its first mipmap apart, a halving or more reads that, a quarter of the pixels, and the levels
/// are the same.
Texture::Reading Read(const Texture::Source& source, const Texture::Source& half, int halvings, int levels) {
  const int first = std::min(halvings, levels - 1);
  if (half && first >= 1) return WithSolidBlocks(MipmapsOf(half(), first - 1, levels - 1));
  platform::Picture read = source();
  PremultiplyAlpha(read.rgba);
  return WithSolidBlocks(MipmapsOf(std::move(read), first, levels));
}

}  // namespace

SolidBlocks::SolidBlocks(const platform::Picture& picture)
    : width{picture.width},
      height{picture.height},
      columns{(picture.width + Side - 1) / Side},
      rows{(picture.height + Side - 1) / Side} {
  if (width <= 0 || height <= 0 || picture.rgba.size() != static_cast<std::size_t>(BytesPerPixel * width * height)) {
    return;
  }
  // Not zero where a block has a pixel that is not opaque.
  std::vector<std::uint8_t> clear(static_cast<std::size_t>(columns) * rows, 0);
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = picture.rgba.data() + BytesPerPixel * std::ptrdiff_t{y} * width;
    std::uint8_t* blocks = clear.data() + static_cast<std::ptrdiff_t>(y / Side) * columns;
    for (int x = 0; x < width; ++x) blocks[x / Side] |= row[BytesPerPixel * x + 3] ^ 255;
  }
  // Summed over the blocks above and to the left, so that any rectangle of blocks is counted at once.
  holes.assign(static_cast<std::size_t>(columns + 1) * (rows + 1), 0);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      holes[(row + 1) * (columns + 1) + column + 1] = Before(column + 1, row) + Before(column, row + 1) -
                                                      Before(column, row) + (clear[row * columns + column] != 0);
    }
  }
}

bool SolidBlocks::Covers(const Rect& share, Vec2 drawnSize) const {
  if (holes.empty() || !(drawnSize.x > 0 && drawnSize.y > 0)) return false;
  // A pixel's sample blends the texels around it, of a mipmap whose texels are at most as large as the texels a pixel
  // spans, each an average of those texels of the picture: all lie within three such spans of the sampled point.
  const float span = std::max(share.size.x * width / drawnSize.x, share.size.y * height / drawnSize.y);
  const float reach = 3 * span + 2;
  // Sampling past an edge reads the edge.
  const auto first = [reach](float at, int size) {
    return std::clamp(static_cast<int>(std::floor(at * size - reach)), 0, size - 1) / Side;
  };
  const auto end = [reach](float at, int size) {
    return std::clamp(static_cast<int>(std::ceil(at * size + reach)) - 1, 0, size - 1) / Side + 1;
  };
  const int left = first(share.min.x, width), top = first(share.min.y, height);
  const int right = end(share.Max().x, width), bottom = end(share.Max().y, height);
  return Before(right, bottom) + Before(left, top) == Before(left, bottom) + Before(right, top);
}

std::shared_ptr<Texture> Texture::Holding(platform::Picture picture, bool mipmaps) {
  auto texture = std::make_shared<Texture>();
  texture->picture = std::move(picture);
  texture->mipmaps = mipmaps;
  return texture;
}

std::shared_ptr<Texture> Texture::FromPicture(platform::Picture picture, bool mipmaps) {
  PremultiplyAlpha(picture.rgba);
  return Holding(std::move(picture), mipmaps);
}

std::shared_ptr<Texture> Texture::FromSource(Source source, int width, int height, Source half) {
  auto texture = Holding({width, height, {}}, true);
  texture->source = std::move(source);
  texture->half = std::move(half);
  return texture;
}

std::shared_ptr<Texture> Texture::ForTarget(int width, int height) { return Holding({width, height, {}}, false); }

std::shared_ptr<Texture> Texture::Blank(int width, int height, int largestHeight) {
  std::vector<std::uint8_t> pixels;
  pixels.reserve(BytesPerPixel * width * std::max(height, largestHeight));
  pixels.resize(BytesPerPixel * width * height);
  return Holding({width, height, std::move(pixels)}, false);
}

int Texture::Width() {
  if (picture.width == 0 && source) {
    // Only a reading tells; what it read is kept for the GPU.
    Reading read = TakeLevels(0);
    picture.width = read.levels.empty() ? 1 : read.levels.front().width;
    picture.height = read.levels.empty() ? 1 : read.levels.front().height;
    std::promise<Reading> measured;
    measured.set_value(std::move(read));
    pending = measured.get_future();
    pendingHalvings = 0;
  }
  return picture.width;
}

int Texture::Height() {
  Width();
  return picture.height;
}

void Texture::Prefetch(const Worker& worker, int halvings) {
  if (!source || gpuHalvings == halvings || HasRead(halvings)) return;
  if (pending.valid() && pendingHalvings == halvings) return;
  // The work holds its own copy of the source, so a texture freed meanwhile leaves it nothing dangling.
  auto work = std::make_shared<std::packaged_task<Reading()>>(
      [source = source, half = half, halvings, levels = mipmaps ? MipmapLevels : 1] {
        return Read(source, half, halvings, levels);
      });
  pending = work->get_future();
  pendingHalvings = halvings;
  worker([work] { (*work)(); });
}

bool Texture::IsReady(int halvings) const { return !source || gpuHalvings != NotOnGpu || HasRead(halvings); }

bool Texture::HasRead(int halvings) const {
  return pending.valid() && pendingHalvings == halvings &&
         pending.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
}

Texture::Reading Texture::TakeLevels(int halvings) {
  const int levels = mipmaps ? MipmapLevels : 1;
  if (!source) return WithSolidBlocks(MipmapsOf(picture, 0, levels));
  Reading read;
  try {
    read = pending.valid() && pendingHalvings == halvings ? pending.get() : Read(source, half, halvings, levels);
  } catch (...) {
    Failures::Report("A texture", std::current_exception());
  }
  pending = {};
  return read;
}

void Texture::Paste(const platform::Picture& part, int x, int y) {
  const std::ptrdiff_t stride = BytesPerPixel * part.width;
  for (int row = 0; row < part.height; ++row) {
    const auto into = picture.rgba.begin() + BytesPerPixel * ((y + row) * picture.width + x);
    std::copy_n(part.rgba.begin() + row * stride, stride, into);
    PremultiplyAlpha({into, into + stride});
  }
  MarkChanged(y, y + part.height);
}

void Texture::GrowTo(int height) {
  picture.height = height;
  picture.rgba.resize(BytesPerPixel * picture.width * height);
  MarkChanged(0, height);
}

std::span<std::uint8_t> Texture::RoomToGrowTo(int height) {
  const std::size_t used = picture.rgba.size();
  const std::size_t needed = static_cast<std::size_t>(BytesPerPixel * picture.width) * std::max(height, 0);
  if (needed <= used || needed > picture.rgba.capacity()) return {};
  return {picture.rgba.data() + used, needed - used};
}

std::uint64_t Texture::NextRevision() {
  // Textures are made on the workers too.
  static std::atomic<std::uint64_t> last = 0;
  return ++last;
}

void Texture::MarkChanged(int firstRow, int endRow) {
  Revise();
  firstChangedRow = firstChangedRow == endChangedRow ? firstRow : std::min(firstChangedRow, firstRow);
  endChangedRow = std::max(endChangedRow, endRow);
}

}  // namespace radever
