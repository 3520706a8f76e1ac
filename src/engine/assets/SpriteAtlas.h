#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace radever {

/// Sprites by name, as a "sprites.json" lists them:
/// `{"pages": [FILE…], "sprites": {NAME: {"page": 0, "rect": [x, y, w, h], "size": [w, h], "border": [l, t, r, b]}}}`.
class SpriteAtlas {
 public:
  static constexpr std::string_view IndexFile = "sprites.json";
  using PageLoader = std::function<std::shared_ptr<Texture>(const std::string& file)>;

  SpriteAtlas() = default;
  /// Throws when the index is malformed.
  SpriteAtlas(std::string_view index, const PageLoader& loadPage);

  /// None when there is no such sprite.
  Sprite GetSprite(std::string_view name) const;

 private:
  std::map<std::string, Sprite, std::less<>> sprites;
};

}  // namespace radever
