#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace radever::platform {

/// What a picture file says of itself, read without decoding it.
struct PictureHeader {
  std::uint64_t width = 0;
  std::uint64_t height = 0;
  int orientation = 1;  ///< How the camera was held, numbered as in Exif; 1 is upright.
};

/// Nothing unless the file begins like a PNG, a JPEG or a WebP.
std::optional<PictureHeader> ReadPictureHeader(std::string_view file);

}  // namespace radever::platform
