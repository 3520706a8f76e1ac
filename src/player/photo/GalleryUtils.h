#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Sprite.h"

namespace radever::platform {
class Device;
struct Picture;
}  // namespace radever::platform

/// Between pictures, files and sprites. A failure is logged, never thrown.
namespace radever::GalleryUtils {

/// Writes a PNG into the data folder and answers whether it did; if not, the old file stands. Safe from any thread.
bool SaveTextureToFile(platform::Device& device, const platform::Picture& picture, std::string_view path);

/// The whole texture or, given both sides of a target, its largest middle part of that shape. None without a texture.
Sprite Texture2Sprite(std::shared_ptr<Texture> texture, int targetWidth = 0, int targetHeight = 0);

}  // namespace radever::GalleryUtils
