#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace radever {

class IAssetLoader;

/// The pictures of one tile set.
struct TileResource {
  /// The set at an address is the sprites "ADDRESS/0" to "ADDRESS/42".
  static TileResource Load(const IAssetLoader& loader, std::string_view address);

  /// Entry 0 is the body of every tile, entry t the face of type t.
  std::vector<Sprite> list;
};

}  // namespace radever
