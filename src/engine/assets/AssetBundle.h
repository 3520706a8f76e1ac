#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TextAsset.h"

namespace radever {

namespace platform {
class Device;
}

/// What a downloaded zip holds: pictures and texts, never code. Whatever is taken from it outlives it.
struct AssetBundle {
  /// From the zip's "sprites.json" and the pages that it names; null when it has none.
  std::shared_ptr<const SpriteAtlas> atlas;
  /// Every other ".json" and ".txt" file.
  std::vector<TextAsset> textAssets;

  /// Checks and decodes everything at once. Throws when any of it is damaged or unreasonably large.
  static AssetBundle Load(platform::Device& device, std::string_view zip);
};

}  // namespace radever
