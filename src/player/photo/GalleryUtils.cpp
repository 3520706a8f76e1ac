/*
 * Encodes pictures as PNG files and cuts sprites out of textures. Both functions check their input
 * first, and report a failure through the log and their return value.
 */
#include "player/photo/GalleryUtils.h"

#include "engine/render/Texture.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace radever::GalleryUtils {

bool SaveTextureToFile(platform::Device& device, const platform::Picture& picture, std::string_view path) {
  if (picture.rgba.empty()) {
    Log::Error("Texture is null, cannot save to file.");
    return false;
  }
  std::string png;
  try {
    png = device.Pictures().EncodePng(picture);
    device.Files().Write(path, png);
  } catch (const std::exception& error) {
    // The text is still empty if the encoder threw, which tells a failed encoding from a failed
    // write.
    Log::Error(png.empty() ? "Failed to encode texture to PNG."
                           : std::string{"Failed to save texture: "} + error.what());
    return false;
  }
  Log::Info("Texture saved to {}/{}", device.Files().DataPath(), path);
  return true;
}

Sprite Texture2Sprite(std::shared_ptr<Texture> texture, int targetWidth, int targetHeight) {
  if (!texture) {
    Log::Error("Texture is null, cannot convert to Sprite.");
    return {};
  }
  Log::Info("LoadSprite texture:{}x{}", texture->Width(), texture->Height());
  const Vec2 whole(texture->Width(), texture->Height());
  Vec2 part = whole;
  if (targetWidth > 0 && targetHeight > 0) {
    const Vec2 target(targetWidth, targetHeight);
    // The smaller ratio makes the part fit on both axes. A 2048x1024 texture with a 100x100 target
    // gives min(20.48, 10.24), so the part is 1024x1024 and starts at (512, 0).
    part = target * std::min(whole.x / target.x, whole.y / target.y);
  }
  return Sprite::Create(std::move(texture), (whole - part) / 2.f, part, {0, 0});
}

}  // namespace radever::GalleryUtils
