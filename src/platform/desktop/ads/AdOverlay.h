#pragma once

#include <vector>

#include "platform/desktop/ads/AdPlaceholder.h"

namespace radever::platform {

/// Lays placeholders over the picture that the game has just drawn. Each is painted once, and its texture kept for as
/// long as it is shown unchanged.
class AdOverlay {
 public:
  /// Gives the areas drawn.
  std::vector<Gpu::Area> Draw(Gpu& gpu, const std::vector<AdPlaceholder>& shown);

 private:
  struct Painted {
    AdPlaceholder placeholder;
    Gpu::TextureId texture;
  };

  Gpu::TextureId TextureOf(Gpu& gpu, const AdPlaceholder& placeholder);

  std::vector<Painted> painted;
};

}  // namespace radever::platform
