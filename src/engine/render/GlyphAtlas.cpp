#include "engine/render/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace radever {
namespace {

constexpr int Width = 2048;
constexpr int FirstHeight = 256;
constexpr int LargestHeight = 2048;
constexpr int ShelfStep = 8;
constexpr float OutlineStepsPerPixel = 2;

}  // namespace

GlyphAtlas::Entry GlyphAtlas::Find(platform::Typesetter::GlyphId glyph, int pixelsPerEm, float outlineEms) {
  if (!texture) StartAfresh();
  const auto outlineSteps = static_cast<int>(std::ceil(outlineEms * pixelsPerEm * OutlineStepsPerPixel));
  const Key key{glyph.font, glyph.index, pixelsPerEm, outlineSteps};
  if (const auto known = entries.find(key); known != entries.end()) return known->second;
  const Entry entry = Draw(key);
  entries.emplace(key, entry);
  return entry;
}

GlyphAtlas::Entry GlyphAtlas::Draw(const Key& key) {
  const auto pixelsPerEm = static_cast<float>(key.pixelsPerEm);
  const auto glyph = typesetter.Rasterize({key.font, key.index}, pixelsPerEm, key.outlineSteps / OutlineStepsPerPixel);
  const Vec2i size{glyph.picture.width, glyph.picture.height};
  if (size.x == 0 || size.x > Width || size.y > LargestHeight) return {};

  auto place = Reserve(size);
  if (!place) {
    StartAfresh();
    place = Reserve(size);
  }
  texture->Paste(glyph.picture, place->x, place->y);
  const Vec2 lowerLeft(glyph.left, glyph.top - size.y);
  return {{lowerLeft / pixelsPerEm, Vec2{size} / pixelsPerEm}, *place, size, glyph.colored};
}

// Glyphs may touch: each comes with a clear margin of its own.
std::optional<Vec2i> GlyphAtlas::Reserve(Vec2i size) {
  const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
  auto shelf = std::ranges::find_if(
      shelves, [&](const Shelf& candidate) { return candidate.height == height && candidate.used + size.x <= Width; });
  if (shelf == shelves.end()) {
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    if (top + height > LargestHeight) return std::nullopt;
    while (top + height > texture->Height()) texture->GrowTo(2 * texture->Height());
    shelf = shelves.insert(shelves.end(), {top, height, 0});
    ReadyToGrow(top + height);
  }
  shelf->used += size.x;
  return Vec2i{shelf->used - size.x, shelf->top};
}

// Growing writes the new rows, and the system must first find their pages: 7 ms for the 8 MiB of the last growth, in
// the frame that draws a new screen's texts. Once three quarters of the rows are taken, the pages of the next growth
// are found on another thread; the atlas grows only when full, so earlier would be right after each growth, and would
// hold memory that a sitting may never use.
void GlyphAtlas::ReadyToGrow(int usedRows) {
  const int rows = texture->Height();
  if (!readyAhead || 4 * usedRows < 3 * rows || readiedRows >= 2 * rows) return;
  readiedRows = 2 * rows;
  const std::span<std::uint8_t> room = texture->RoomToGrowTo(readiedRows);
  if (!room.empty()) readyAhead(texture, room);
}

void GlyphAtlas::StartAfresh() {
  texture = Texture::Blank(Width, FirstHeight, LargestHeight);
  readiedRows = 0;
  shelves.clear();
  entries.clear();
}

}  // namespace radever
