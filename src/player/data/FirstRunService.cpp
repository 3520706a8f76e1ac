/*
 * Both answers are taken from the stored marks before those are overwritten, so a second Init on
 * the same day would answer no to both.
 */
#include "player/data/FirstRunService.h"

#include "framework/prefs/IPrefService.h"
#include "framework/time/DateTime.h"

namespace radever {

void FirstRunService::Init() {
  auto& prefs = GetService<IPrefService>();
  isFirstRun = prefs.GetInt(FirstRun) == 0;
  if (isFirstRun) prefs.SetInt(FirstRun, 1);

  const std::string today = std::to_string(DateTime::Today().Ticks());
  isFirstRunToday = prefs.GetString(FirstRunToday) != today;
  prefs.SetString(FirstRunToday, today);
  prefs.Save();
}

}  // namespace radever
