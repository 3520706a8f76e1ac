#pragma once

#include "framework/assets/IAssetService.h"

namespace radever {

/// The asset service over the engine's catalogue.
class AssetService : public AbstractService, public IAssetService {
 public:
  void Init() override;

  Task<Template> LoadTemplateAsync(std::string path) override;
  Template LoadTemplate(std::string_view path) override { return Load<Template>(path); }

 private:
  Catalogue& Source() const override { return Catalogue::Current(); }
};

}  // namespace radever
