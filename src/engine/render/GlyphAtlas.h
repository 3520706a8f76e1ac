#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "platform/Typesetter.h"

namespace radever {

class Texture;

/// One texture with every glyph drawn so far. It grows as needed; once at its largest and full, it starts afresh
/// on a new texture, and meshes that hold the old one stay right.
class GlyphAtlas {
 public:
  struct Entry {
    Rect area;      ///< Round the glyph's origin, in ems.
    Vec2 origin{};  ///< In the texture, from the top left.
    Vec2 extent{};  ///< Zero for a glyph without ink.
    bool colored = false;
  };

  /// Readies memory that the atlas will soon write (`platform::Device::ReadyPages`) away from the game's thread,
  /// holding the texture meanwhile.
  using ReadyAhead = std::function<void(std::shared_ptr<const Texture>, std::span<std::uint8_t>)>;

  GlyphAtlas(platform::Typesetter& typesetter, ReadyAhead readyAhead)
      : typesetter{typesetter}, readyAhead{std::move(readyAhead)} {}

  /// Draws the glyph on first use. An entry belongs to the texture that is current when it is returned.
  Entry Find(platform::Typesetter::GlyphId glyph, int pixelsPerEm, float outlineEms);
  /// Null until the first glyph.
  const std::shared_ptr<Texture>& CurrentTexture() const { return texture; }

 private:
  struct Key {
    std::uint32_t font, index;
    int pixelsPerEm, outlineSteps;
    auto operator<=>(const Key&) const = default;
  };

  struct Shelf {
    int top, height, used;
  };

  Entry Draw(const Key& key);
  std::optional<Vec2i> Reserve(Vec2i size);
  void ReadyToGrow(int usedRows);
  void StartAfresh();

  platform::Typesetter& typesetter;
  ReadyAhead readyAhead;
  std::shared_ptr<Texture> texture;
  int readiedRows = 0;
  std::vector<Shelf> shelves;
  std::map<Key, Entry> entries;
};

}  // namespace radever
