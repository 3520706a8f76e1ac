/*
 * Gives quest tests a player with ten finished levels, a way to build stored quests, and win
 * events sent without playing a board.
 */
#pragma once

#include "quests/ReturningPlayerTest.h"
#include "screens/flow/FlowEvents.h"

namespace radever {

/// A player for whom the quests have just opened.
class DailyQuestTest : public ReturningPlayerTest {
 protected:
  static constexpr int Face = 33;

  DailyQuestTest() { StoreFinishedLevels(10); }

  static QuestData Stored(QuestType type, int progress = 0) {
    // The quest's type serves as its id. Only TargetRadever depends on a tile face; for the others
    // typeId stays 0.
    return {.id = static_cast<int>(type), .progress = progress, .typeId = type == QuestType::TargetRadever ? Face : 0};
  }

  IDailyQuestService& Service() const { return GetService<IDailyQuestService>(); }

  std::vector<int> Progress() const {
    std::vector<int> counts;
    for (const Quest& quest : Service().Quests()) counts.push_back(quest->Progress());
    return counts;
  }

  void Win(GameMode mode, int times = 1) const {
    for (int i = 0; i < times; ++i) SendEvent(GameWinEvent{mode});
  }
};

}  // namespace radever
