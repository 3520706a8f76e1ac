/*
 * Holds the finished quests from `Init` until the entrance, which builds a row for each, plays the
 * rows one after another and then opens the quest panel if the phase is complete.
 */
#include "player/quests/UIDailyQuestsWinPop.h"

#include "engine/toolkit/Button.h"
#include "player/quests/QuestRows.h"

namespace radever {

class UIDailyQuests;

void UIDailyQuestsWinPop::Init(QuestList finished, bool phaseDone) {
  // The member is emptied first, so it keeps no pointers to destroyed rows.
  for (DailyQuestAnimItem* row : std::exchange(questAnims, {})) row->GetNode().Destroy();
  quests = std::move(finished);
  phaseCompleted = phaseDone;
}

Task<> UIDailyQuestsWinPop::OnAnimationIn() {
  for (const Quest& quest : quests) {
    questAnims.emplace_back(&Instantiate<DailyQuestAnimItem>(questItemTemplate, safeArea))->Init(*quest);
  }
  if (!questAnims.empty()) {
    // The rows share one place and the last covers the others, so it takes the tap.
    questAnims.back()->GetNode().Add<Button>().onClick.Add(this, [] { UI().ShowUI<UIDailyQuests>(); });
  }

  // By index, since another `Init` may replace the rows during a wait.
  for (size_t i = 0; i < questAnims.size(); ++i) co_await questAnims[i]->PlayAnim();
  if (phaseCompleted) co_await UI().ShowUIAsync<UIDailyQuests>();
}

}  // namespace radever
