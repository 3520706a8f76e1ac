/*
 * Loads a tile set's sprites in ascending order, LastFace included, so that a tile's type is also
 * its index in the list.
 */
#include "player/themes/TileResource.h"

#include <fmt/core.h>

#include "board/model/TileData.h"
#include "framework/assets/IAssetLoader.h"

namespace radever {

TileResource TileResource::Load(const IAssetLoader& loader, std::string_view address) {
  TileResource set;
  for (int entry = 0; entry <= TileConst::LastFace; ++entry) {
    set.list.push_back(loader.Load<Sprite>(fmt::format("{}/{}", address, entry)));
  }
  return set;
}

}  // namespace radever
