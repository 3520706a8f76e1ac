#pragma once

#include <algorithm>
#include <array>
#include <string>

#include "engine/assets/Catalogue.h"
#include "engine/render/Sprite.h"

namespace radever {

/// The chests of the first three places, and the one that all other paid places share.
class PrizeChests {
 public:
  PrizeChests() = default;
  /// "closed", "open" or "icon".
  explicit PrizeChests(const std::string& pose)
      : sprites{LoadSprite("chest_gold_" + pose), LoadSprite("chest_silver_" + pose),
                LoadSprite("chest_bronze_" + pose), LoadSprite("chest_jade_" + pose)} {}

  const Sprite& OfRank(int rank) const { return sprites[std::clamp<int>(rank, 1, sprites.size()) - 1]; }

 private:
  std::array<Sprite, 4> sprites;
};

}  // namespace radever
