/*
 * Finds and loads assets by type and address, from what code has registered and from the device's
 * packed files. Initialize lists the files once, maps their names to paths and builds the sprite
 * atlas, whose pages are decoded later through sources. A load goes through Locate, which collects
 * the candidates with registered ones first, and then Fetch, which reads the chosen one. Audio
 * clips are kept after their first load, while text files are read anew each time.
 */
#include "engine/assets/Catalogue.h"

#include <fmt/format.h>

#include <filesystem>
#include <unordered_set>

#include "engine/Engine.h"
#include "engine/core/Failures.h"
#include "engine/render/Fonts.h"
#include "engine/render/Mipmaps.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/task/Wait.h"
#include "platform/Files.h"
#include "platform/Pictures.h"
#include "platform/Speaker.h"

namespace radever {
namespace {

// The comparison is case-sensitive. A file with another extension, such as a page's picture, gets
// no type and cannot be found by name.
std::optional<std::type_index> TypeOfFile(const std::filesystem::path& path) {
  const auto extension = path.extension();
  if (extension == ".ogg") return typeid(AudioClip);
  if (extension == ".json" || extension == ".txt") return typeid(TextAsset);
  return std::nullopt;
}

// Runs on a worker when prefetched: it touches only the device's files and pictures.
platform::Picture DecodePage(platform::Device& device, const std::string& path) {
  try {
    const auto bytes = device.Files().ReadAsset(path);
    if (!bytes) throw std::runtime_error("the file is gone; build or install the game again");
    return device.Pictures().Decode(*bytes);
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("The atlas page {} cannot be read: {}", path, error.what()));
  }
}

}  // namespace

Catalogue::Catalogue(platform::Device& device) : device{device} {
  // Registered first, so that a later Add for the same address and type replaces these defaults.
  Add(std::string{TextSettings::Address}, TextSettings{});
}

Catalogue& Catalogue::Current() { return Engine::Current().Catalogue(); }

void Catalogue::Initialize() {
  // The flag is set before the work, so a failure further down is not retried by the next load.
  if (std::exchange(initialized, true)) return;
  std::unordered_set<std::string> files;
  for (std::string& file : device.Files().ListAssets("")) {
    const std::filesystem::path path{file};
    if (const auto type = TypeOfFile(path)) {
      // The first file listed keeps a name. If "a/intro.txt" comes before "b/intro.json", "intro"
      // gives the former, while "intro.json" still finds the latter.
      pathsByName.try_emplace({*type, path.filename().string()}, file);
      pathsByName.try_emplace({*type, path.stem().string()}, file);
    }
    files.insert(std::move(file));
  }
  // A missing or malformed index is reported and leaves the atlas empty; texts and sounds can
  // still be found.
  Failures::Guard(SpriteAtlas::IndexFile, [this, &files] {
    sprites = {ReadFile(std::string{SpriteAtlas::IndexFile}),
               [this, &files](const std::string& page, SpriteAtlas::PageSize size) {
                 Texture::Source half;
                 if (std::string file = HalfPageFile(page); files.contains(file)) {
                   // Sources outlive this call, so they own their file name and refer to the
                   // device itself, not to the local set. Without a packed half-size file the
                   // texture gets an empty half source.
                   half = [&device = device, file = std::move(file)] { return DecodePage(device, file); };
                 }
                 return Texture::FromSource([&device = device, page] { return DecodePage(device, page); }, size.width,
                                            size.height, std::move(half));
               }};
  });
}

Task<> Catalogue::LoadSceneAsync(std::string address) {
  const auto scene = Load<SceneAsset>(address);
  co_await NextFrame();
  // When the address is unknown, Load has already reported it and returned empty content, so the
  // current scene stays.
  if (scene.content) Scene::Current().Load(scene.content);
}

void Catalogue::ReportMissing(std::string_view address) {
  Failures::Report(fmt::format("There is no asset \"{}\" of the type asked for; pack or register it", address));
}

std::vector<Catalogue::Location> Catalogue::Locate(std::type_index type, std::string_view address) {
  Initialize();
  std::vector<Location> locations;
  const std::string key{address};
  if (registered.contains({type, key})) locations.push_back({type, key});
  if (type == typeid(Sprite) && sprites.GetSprite(key)) locations.push_back({type, key, true});
  // Only the part after the last slash counts: "music/theme.ogg" becomes "theme.ogg". Without a
  // slash, rfind gives npos, and adding 1 wraps it to 0, which keeps the whole key. Registered
  // assets and sprites need the full address.
  const auto file = pathsByName.find({type, key.substr(key.rfind('/') + 1)});
  if (file != pathsByName.end()) locations.push_back({type, file->second, true});
  return locations;
}

// The value inside the std::any must have exactly the type of the location, because Load takes it
// out with any_cast.
std::any Catalogue::Fetch(const Location& location) {
  const auto& [type, key, packed] = location;
  if (!packed) return registered.at({type, key});
  if (type == typeid(Sprite)) return sprites.GetSprite(key);
  if (type == typeid(TextAsset)) return TextAsset{std::filesystem::path{key}.stem().string(), ReadFile(key)};
  // Only AudioClip is left here. If reading or loading throws, the new entry stays null and the
  // next request tries again.
  AudioClip& clip = clips[key];
  if (!clip) clip = device.Speaker().Load(key, ReadFile(key));
  return clip;
}

std::string Catalogue::ReadFile(const std::string& path) const {
  if (auto bytes = device.Files().ReadAsset(path)) return *std::move(bytes);
  throw std::runtime_error(fmt::format("The packed file {} is gone; build or install the game again", path));
}

Sprite LoadSprite(std::string_view address) { return Catalogue::Current().Load<Sprite>(address); }

Template LoadTemplate(std::string_view address) { return Catalogue::Current().Load<Template>(address); }

}  // namespace radever
