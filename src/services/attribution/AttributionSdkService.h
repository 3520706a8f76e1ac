#pragma once

#include "services/attribution/IAttributionStatusService.h"

namespace radever {

class AttributionSdkService final : public AbstractService, public IAttributionSdkService {
 public:
  void Start() override;

 private:
  /// The attribution client's token for this app, a setting of the deployment.
  static std::string AppToken();
};

}  // namespace radever
