#pragma once

#include "ui/panels/IUIService.h"
#include "ui/panels/UIManager.h"

namespace radever {

/// The game's one panel manager; it loads its templates through the asset service.
class UIService final : public UIManager, public AbstractService, public IUIService {
 public:
  void Init() override;
  Task<> LockFor(int milliseconds) override;
};

}  // namespace radever
