#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/task/Task.h"
#include "framework/locator/IService.h"

namespace radever {

/// Fetches the weekly bundles and the map that names them, and keeps both in the data folder. Nothing here throws:
/// a failure is logged and leaves what was there.
class IDownloadBundleService : public virtual IService {
 public:
  /// From bundle key to file name. Every name in it is a plain one, safe in a path and in an address.
  using Map = std::map<std::string, std::string>;

  virtual const Map& BundleMap() const = 0;
  /// A cached file that has failed to load counts as missing.
  virtual bool AssetBundleExists(const std::string& name) = 0;
  virtual std::optional<AssetBundle> LoadFromLocalBundle(const std::string& name) = 0;
  virtual Task<bool> DownLoadAndSaveBundleAsync(std::string name) = 0;
  virtual void ClearAllCache() = 0;
  virtual Task<bool> DownloadBundleMapAsync() = 0;
  /// Only while online.
  virtual void LoadBundleMapFromLocal() = 0;
};

}  // namespace radever
