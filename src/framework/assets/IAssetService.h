#pragma once

#include "framework/assets/IAssetLoader.h"
#include "framework/assets/IPanelLoader.h"
#include "framework/locator/IService.h"

namespace radever {

/// Everything the game loads, by address. What is loaded stays loaded for the whole run.
class IAssetService : public virtual IService, public IAssetLoader, public IPanelLoader {};

}  // namespace radever
