/*
 * Ties each count to its key in the preference store; before Init both read three.
 */
#include "player/data/PropDataService.h"

#include "framework/prefs/IPrefService.h"

namespace radever {

void PropDataService::Init() {
  auto& prefs = GetService<IPrefService>();
  prefs.Persist(hint, HintCountKey);
  prefs.Persist(shuffle, ShuffleCountKey);
}

}  // namespace radever
