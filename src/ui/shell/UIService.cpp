/*
 * Adds the UI settings to the catalogue before starting the manager; LockFor holds its input lock
 * until the delay ends.
 */
#include "ui/shell/UIService.h"

#include "framework/assets/IAssetService.h"

namespace radever {

void UIService::Init() {
  Catalogue::Current().Add(std::string{UISettings::Address}, UISettings{});
  Initiate(&GetService<IAssetService>());
}

Task<> UIService::LockFor(int milliseconds) {
  const auto lock = GetLockInputScope();
  co_await Delay(std::chrono::milliseconds{milliseconds});
}

}  // namespace radever
