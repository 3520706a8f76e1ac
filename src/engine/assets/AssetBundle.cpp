/*
 * Turns the bytes of a zip into an AssetBundle. Load unpacks the archive, gives the sprite index
 * to ReadAtlas and copies the other texts out. ReadAtlas supplies SpriteAtlas with a page loader
 * that finds each page in the archive, charges its pixels to one budget for the whole bundle and
 * wraps it in a Texture. A page whose size the index gives is decoded later, so damage inside it
 * shows only then.
 */
#include "engine/assets/AssetBundle.h"

#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>

#include "engine/render/Texture.h"
#include "platform/Archive.h"
#include "platform/Device.h"

namespace radever {
namespace {

constexpr int LargestPageSide = 4096;
// Two full pages, 33,554,432 pixels, for all the pages of a bundle together.
constexpr std::size_t MostPixels = std::size_t{2} * LargestPageSide * LargestPageSide;

/// A page that its index measures is decoded when it is first drawn, on the background threads; one that it does not
/// is decoded now, to be measured.
SpriteAtlas ReadAtlas(std::string_view index, const platform::Archive& files, const platform::Pictures& pictures) {
  std::size_t pixelsLeft = MostPixels;
  const auto tooLarge = [](const std::string& name) {
    return std::runtime_error(fmt::format("The bundle's page {} is too large to draw.", name));
  };
  return {
      index, [&](const std::string& name, SpriteAtlas::PageSize size) {
        const auto file = files.find(name);
        if (file == files.end()) throw std::runtime_error(fmt::format("The bundle lacks its page {}.", name));
        if (size.width > 0 && size.height > 0) {
          if (size.width > LargestPageSide || size.height > LargestPageSide) throw tooLarge(name);
          const std::size_t pixels = static_cast<std::size_t>(size.width) * size.height;
          // Compared before subtracting, because the unsigned budget would wrap around. Two pages
          // of 4096 by 4096 leave 0, and then even a page of 1 by 1 is refused.
          if (pixels > pixelsLeft) throw tooLarge(name);
          pixelsLeft -= pixels;
          // The source may run after Load has dropped the archive, so it shares ownership of its
          // own copy of the bytes. The decoder is held by reference and must outlive the source.
          return Texture::FromSource(
              [&pictures, name, size, bytes = std::make_shared<const std::string>(file->second), pixels] {
                platform::Picture page = pictures.Decode(*bytes, pixels);
                if (page.width != size.width || page.height != size.height) {
                  throw std::runtime_error(fmt::format("The bundle's page {} is not the size its index gives.", name));
                }
                return page;
              },
              size.width, size.height);
        }
        platform::Picture page = pictures.Decode(file->second, pixelsLeft);
        if (page.width > LargestPageSide || page.height > LargestPageSide) throw tooLarge(name);
        pixelsLeft -= static_cast<std::size_t>(page.width) * page.height;
        const int width = page.width, height = page.height;
        return Texture::FromSource(
            [page = std::make_shared<const platform::Picture>(std::move(page))] { return *page; }, width, height);
      }};
}

}  // namespace

AssetBundle AssetBundle::Load(platform::Device& device, std::string_view zip) {
  const platform::Archive files = device.Archives().Unpack(zip);
  AssetBundle bundle;
  for (const auto& [name, bytes] : files) {
    // Tested before the extensions, or the index would match ".json" and be listed as a text.
    if (name == SpriteAtlas::IndexFile) {
      bundle.atlas = std::make_shared<const SpriteAtlas>(ReadAtlas(bytes, files, device.Pictures()));
    } else if (name.ends_with(".json") || name.ends_with(".txt")) {
      bundle.textAssets.push_back({std::filesystem::path{name}.stem().string(), bytes});
    }
  }
  return bundle;
}

}  // namespace radever
