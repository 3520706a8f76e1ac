#pragma once

#include <set>
#include <string_view>

#include "events/tour/bundles/IDownloadBundleService.h"

namespace radever {

/// Reads the text of the bundle map, which comes from the server. Throws unless it is an object of strings, and drops
/// an entry whose name is not a plain file name.
IDownloadBundleService::Map ParseBundleMap(std::string_view text);

class DownloadBundleService final : public AbstractService, public IDownloadBundleService {
 public:
  const Map& BundleMap() const override { return bundleMap; }
  bool AssetBundleExists(const std::string& name) override;
  std::optional<AssetBundle> LoadFromLocalBundle(const std::string& name) override;
  Task<bool> DownLoadAndSaveBundleAsync(std::string name) override;
  void ClearAllCache() override;
  Task<bool> DownloadBundleMapAsync() override;
  void LoadBundleMapFromLocal() override;

 private:
  Map bundleMap;
  std::set<std::string> damaged;
};

}  // namespace radever
