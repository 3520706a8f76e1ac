#pragma once

#include <set>

#include "events/tour/bundles/IDownloadBundleService.h"

namespace radever {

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
