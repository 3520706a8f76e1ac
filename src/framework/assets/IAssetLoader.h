#pragma once

#include <optional>
#include <string_view>

#include "engine/assets/Catalogue.h"

namespace radever {

/// Loads an asset at once: a Sprite, TextAsset, AudioClip, Template or registered data object.
class IAssetLoader {
 public:
  virtual ~IAssetLoader() = default;

  /// An address that holds no T is reported as a failure and gives an empty one.
  template <class T>
  T Load(std::string_view key) const {
    return Source().Load<T>(key);
  }

  /// For an asset that may well be absent: nothing is reported.
  template <class T>
  std::optional<T> TryLoad(std::string_view key) const {
    return Source().TryLoad<T>(key);
  }

 private:
  virtual Catalogue& Source() const = 0;
};

}  // namespace radever
