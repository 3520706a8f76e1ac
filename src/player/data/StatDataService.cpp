/*
 * Ties the statistics to the preference store, counts the login day and derives the win rate on
 * demand.
 */
#include "player/data/StatDataService.h"

#include "framework/prefs/IPrefService.h"
#include "player/data/IFirstRunService.h"

namespace radever {

void StatDataService::Init() {
  auto& prefs = GetService<IPrefService>();
  prefs.Persist(totalGame, TotalGameKey);
  prefs.Persist(totalWin, TotalWinKey);
  prefs.Persist(winStreak, WinStreakKey);
  prefs.Persist(loginDays, LoginDaysKey);
  prefs.Persist(totalWinLifeTime, TotalWinLifeTimeKey);
}

// Needs Init to have run, so that the new day is added to the stored count.
void StatDataService::Start() {
  if (GetService<IFirstRunService>().IsFirstRunToday()) loginDays.SetValue(loginDays.Value() + 1);
}

// 3 wins in 4 games give 3 * 100 / 4 = 75. The zero check avoids a division by zero.
float StatDataService::WinRate() const {
  if (totalGame.Value() == 0) return 0;
  return static_cast<float>(totalWin.Value()) * 100 / static_cast<float>(totalGame.Value());
}

}  // namespace radever
