#include "app/Entity.h"

#include "framework/device/ScreenService.h"
#include "framework/prefs/AutoSaveService.h"
#include "framework/prefs/PlayerPrefService.h"
#include "framework/time/SecTickerService.h"

namespace radever {

// The order matters: a service's Init may rely on those above it, and its Start on their Start.
void Entity::Init() {
  /* 01 */ RegisterService<IPrefService, PlayerPrefService>();
  /* 07 */ RegisterService<ISecTickerService, SecTickerService>();
  /* 09 */ RegisterService<IScreenService, ScreenService>();
  /* 12 */ RegisterService<IAutoSaveService, AutoSaveService>();
}

}  // namespace radever
