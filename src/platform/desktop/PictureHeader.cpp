/*
 * Finds a picture's size, and for a JPEG its orientation, from the leading bytes. The signature
 * picks the format: PNG and WebP keep their sizes at fixed offsets, while a JPEG is walked segment
 * by segment until a frame header appears. All reads go through one bounds-checked reader, so a
 * truncated file yields zeros.
 */
#include "platform/desktop/PictureHeader.h"

#include <algorithm>

namespace radever::platform {
namespace {

using namespace std::string_view_literals;

/// Reads numbers anywhere in some bytes; past their end everything is zero.
struct Numbers {
  std::string_view bytes;
  bool bigEndian = true;

  std::size_t At(std::size_t offset, std::size_t length) const {
    if (offset + length > bytes.size()) return 0;
    std::size_t number = 0;
    for (std::size_t i = 0; i < length; ++i) {
      number = number << 8 | static_cast<unsigned char>(bytes[offset + (bigEndian ? i : length - 1 - i)]);
    }
    return number;
  }
};

// Offsets count from the byte-order mark. The directory holds a two-byte count and then 12-byte
// entries, each with its value 8 bytes in. Without the tag the picture is upright.
int ExifOrientation(std::string_view exif) {
  constexpr std::size_t OrientationTag = 0x112;
  constexpr std::size_t EntrySize = 12;
  const Numbers numbers{exif, exif.starts_with("MM")};
  const std::size_t directory = numbers.At(4, 4);
  for (std::size_t i = 0; i < numbers.At(directory, 2); ++i) {
    const std::size_t entry = directory + 2 + i * EntrySize;
    if (numbers.At(entry, 2) == OrientationTag) return static_cast<int>(numbers.At(entry + 8, 2));
  }
  return 1;
}

// 0xC4, 0xC8 and 0xCC lie in the same range but do not start a frame.
bool StartsFrame(std::size_t marker) {
  return (marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<PictureHeader> ReadJpegHeader(std::string_view file) {
  constexpr auto ExifMark = "Exif\0\0"sv;
  const Numbers numbers{file};
  int orientation = 1;
  for (std::size_t at = 2; at + 4 <= file.size() && numbers.At(at, 1) == 0xFF;) {
    const std::size_t marker = numbers.At(at + 1, 1);
    // Markers may be padded with extra 0xFF bytes, so this moves on by one.
    if (marker == 0xFF) {
      ++at;
      continue;
    }
    // The decoder skips no length after these, so it could find another size than the one that was checked.
    if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xDA)) break;
    // A frame stores its height before its width.
    if (StartsFrame(marker)) return PictureHeader{numbers.At(at + 7, 2), numbers.At(at + 5, 2), orientation};
    const std::size_t length = numbers.At(at + 2, 2);
    const std::string_view segment = file.substr(at + 4, length);
    if (marker == 0xE1 && segment.starts_with(ExifMark)) orientation = ExifOrientation(segment.substr(ExifMark.size()));
    // The length counts its own two bytes but not the marker's: a length of 16 at offset 2 leads
    // to offset 20.
    at += 2 + length;
  }
  return std::nullopt;
}

std::optional<PictureHeader> ReadWebpHeader(std::string_view file) {
  constexpr std::size_t Side = 0x3FFF;
  const Numbers numbers{file, false};
  // The minimum keeps substr from throwing on a file shorter than 8 bytes.
  const std::string_view kind = file.substr(std::min<std::size_t>(8, file.size()), 8);
  if (kind == "WEBPVP8 ") return PictureHeader{numbers.At(26, 2) & Side, numbers.At(28, 2) & Side};
  // Both sides are packed as 14 bits less one, so a stored 539 means 540.
  if (kind == "WEBPVP8L") return PictureHeader{(numbers.At(21, 4) & Side) + 1, (numbers.At(21, 4) >> 14 & Side) + 1};
  if (kind == "WEBPVP8X") return PictureHeader{numbers.At(24, 3) + 1, numbers.At(27, 3) + 1};
  return std::nullopt;
}

}  // namespace

std::optional<PictureHeader> ReadPictureHeader(std::string_view file) {
  if (file.starts_with("\xFF\xD8")) return ReadJpegHeader(file);
  if (file.starts_with("RIFF")) return ReadWebpHeader(file);
  // Including the first chunk's length and name guarantees that the size stands at offsets 16 and
  // 20.
  if (!file.starts_with("\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv)) return std::nullopt;
  return PictureHeader{Numbers{file}.At(16, 4), Numbers{file}.At(20, 4)};
}

}  // namespace radever::platform
