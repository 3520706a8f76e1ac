#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace radever {

/// Sprites by name, as a "sprites.json" lists them: `{"pages": [FILE…], "pageSizes": [[w, h]…],
/// "sprites": {NAME: {"page": 0, "rect": [x, y, w, h], "size": [w, h], "border": [l, t, r, b]}}}`. The page sizes may
/// be left out.
class SpriteAtlas {
 public:
  static constexpr std::string_view IndexFile = "sprites.json";
  /// The size that the index gives a page; zero where it gives none.
  struct PageSize {
    int width = 0;
    int height = 0;
  };
  using PageLoader = std::function<std::shared_ptr<Texture>(const std::string& file, PageSize size)>;

  SpriteAtlas() = default;
  /// Throws when the index is malformed.
  SpriteAtlas(std::string_view index, const PageLoader& loadPage);

  /// None when there is no such sprite.
  Sprite GetSprite(std::string_view name) const;

 private:
  std::map<std::string, Sprite, std::less<>> sprites;
};

}  // namespace radever
