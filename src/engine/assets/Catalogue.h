#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Draft.h"

namespace radever {

namespace platform {
class Device;
}  // namespace platform

/// The content of a whole scene.
struct SceneAsset {
  Template content;
};

/// Everything that the game loads, by address and type. What code has registered (templates, scenes and data objects
/// of any copyable type) comes first, then the packed files: a `Sprite` by its name, a `TextAsset` or an `AudioClip`
/// by the file name at the end of the address, with or without its extension.
class Catalogue {
 public:
  struct Location {
    std::type_index type;
    std::string key;
    bool packed = false;
  };

  explicit Catalogue(platform::Device& device);
  static Catalogue& Current();

  /// Reads the lists of the packed files, once. The first load does it if nobody has.
  void Initialize();

  /// Both replace what was there for that address and type.
  void Register(std::string address, Template layout) { Add(std::move(address), std::move(layout)); }
  template <class T>
  void Add(std::string address, T object) {
    registered[{typeid(T), std::move(address)}] = std::move(object);
  }

  /// Where the address is known for that type, best first.
  template <class T>
  std::vector<Location> Locate(std::string_view address) {
    return Locate(typeid(T), address);
  }
  template <class T>
  T Load(const Location& location) {
    return std::any_cast<T>(Fetch(location));
  }

  template <class T>
  std::optional<T> TryLoad(std::string_view address) {
    const std::vector<Location> locations = Locate<T>(address);
    return locations.empty() ? std::nullopt : std::optional<T>{Load<T>(locations.front())};
  }
  /// A missing asset is logged and counted as a failure, and comes back empty.
  template <class T>
  T Load(std::string_view address) {
    if (std::optional<T> asset = TryLoad<T>(address)) return *std::move(asset);
    ReportMissing(address);
    return T{};
  }

  /// Replaces the scene in the next frame.
  Task<> LoadSceneAsync(std::string address);

 private:
  using Key = std::pair<std::type_index, std::string>;

  static void ReportMissing(std::string_view address);
  std::vector<Location> Locate(std::type_index type, std::string_view address);
  std::any Fetch(const Location& location);
  std::string ReadFile(const std::string& path) const;

  platform::Device& device;
  bool initialized = false;
  std::map<Key, std::any> registered;
  std::map<Key, std::string> pathsByName;
  SpriteAtlas sprites;
  std::map<std::string, AudioClip> clips;
};

/// Shorthands for templates.
Sprite LoadSprite(std::string_view address);
Template LoadTemplate(std::string_view address);

}  // namespace radever
