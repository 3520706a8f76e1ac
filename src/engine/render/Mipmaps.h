#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/Pictures.h"

// What the GPU is given of a picture. The packer makes the same from the art, so these use nothing but the picture.
namespace radever {

/// Raise it when what these functions make changes: the packer then makes its pages' first mipmaps again.
inline constexpr int MipmapsVersion = 1;

/// Scales each colour by its pixel's alpha, as the GPU blends.
void PremultiplyAlpha(std::span<std::uint8_t> rgba);

/// Averages each square of four premultiplied pixels, as the GPU would make the next mipmap. An odd last row or column
/// is left out: on an atlas page it is the empty edge, and elsewhere one line of a picture drawn at half its size or
/// less.
platform::Picture Halve(const platform::Picture& picture);

/// The file beside an atlas page that holds its first mipmap, premultiplied: "atlases/kit-1a2b.half.png" for
/// "atlases/kit-1a2b.png". A screen that shows the page at half its size or less reads a quarter of the pixels.
std::string HalfPageFile(std::string_view page);

}  // namespace radever
