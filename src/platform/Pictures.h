#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace radever::platform {

/// Pixels in memory: 8-bit RGBA, top row first, no padding. Alpha is straight, but where the GPU takes them,
/// premultiplied.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

/// Reads, resizes and writes pictures. What cannot be done throws std::runtime_error. Safe from any thread.
class Pictures {
 public:
  static constexpr std::size_t DefaultMaxPixels = 64'000'000;

  virtual ~Pictures() = default;

  /// Decodes a PNG, JPEG or WebP. One that declares more pixels than allowed is refused before it takes any memory.
  virtual Picture Decode(std::string_view file, std::size_t maxPixels = DefaultMaxPixels) const = 0;
  /// Decodes the file at a full path, and shrinks it until neither side is longer than allowed.
  virtual Picture Load(const std::string& path, int longestSide) const = 0;
  /// Resizes by averaging, so that a photo stays smooth however much it shrinks.
  virtual Picture Scale(const Picture& picture, int width, int height) const = 0;
  virtual std::string EncodePng(const Picture& picture) const = 0;
};

}  // namespace radever::platform
