#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Draft.h"

namespace radever {

class Sprite;
struct TextAsset;

/// Loads assets at once. Every kind of asset is a value that is false when it is none.
class IAssetLoader {
 public:
  virtual ~IAssetLoader() = default;

  /// An address that holds no T is reported as a failure and gives none.
  template <class T>
  T Load(std::string_view key) {
    T asset;
    if (!TryLoad(key, asset)) ReportMissing(key);
    return asset;
  }

  /// For an asset that may well be absent: nothing is reported.
  template <class T>
  std::optional<T> TryLoad(std::string_view key) {
    T asset;
    return TryLoad(key, asset) ? std::optional{std::move(asset)} : std::nullopt;
  }

  virtual bool TryLoad(std::string_view key, Sprite& asset) = 0;
  virtual bool TryLoad(std::string_view key, TextAsset& asset) = 0;
  virtual bool TryLoad(std::string_view key, Template& asset) = 0;

 private:
  virtual void ReportMissing(std::string_view key) const = 0;
};

}  // namespace radever
