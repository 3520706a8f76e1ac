/*
 * Shows the quest toast when there are quests to announce, and takes it away again, both by way of
 * the UI service.
 */
#include "player/quests/QuestCommands.h"

#include "player/quests/UIDailyQuestsWinPop.h"
#include "ui/panels/IUIService.h"

namespace radever {

Task<> CmdTryShowDailyQuestWinPop::Execute(int orderInLayer) {
  auto& service = GetService<IDailyQuestService>();
  const QuestList quests = service.GetCanPopQuests();
  if (quests.empty()) co_return;
  const bool phaseDone = service.CurrentPhaseDone();
  // The callback holds its own copies, so the toast gets the list and the flag as they were before
  // the wait.
  co_await GetService<IUIService>().ShowUIUnmanagableAsync<UIDailyQuestsWinPop>(
      [quests, phaseDone](UIDailyQuestsWinPop& toast) { toast.Init(quests, phaseDone); },
      {.sortingOrder = orderInLayer});
}

void CmdCloseDailyQuestWinPop::Execute() {
  auto& ui = GetService<IUIService>();
  if (auto* toast = ui.GetUI<UIDailyQuestsWinPop>()) ui.SafeDestroy(toast);
}

}  // namespace radever
