#pragma once

#include "services/attribution/IAttributionStatusService.h"

namespace radever {

class AttributionSdkService final : public AbstractService, public IAttributionSdkService {
 public:
  void Start() override;
};

}  // namespace radever
