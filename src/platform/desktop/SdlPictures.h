#pragma once

#include "platform/Pictures.h"

namespace radever::platform {

/// Pictures through SDL2_image. A photo comes out upright, however the camera was held.
class SdlPictures final : public Pictures {
 public:
  SdlPictures();

  Picture Decode(std::string_view file, std::size_t maxPixels = DefaultMaxPixels) const override;
  Picture Load(const std::string& path, int longestSide) const override;
  Picture Scale(const Picture& picture, int width, int height) const override;
  std::string EncodePng(const Picture& picture) const override;
};

}  // namespace radever::platform
