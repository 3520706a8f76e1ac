#pragma once

#include "engine/scene/Draft.h"
#include "player/quests/IDailyQuestService.h"
#include "ui/panels/AbstractUIPanel.h"

namespace radever {

class DailyQuestAnimItem;

/// Announces finished quests at the top of a result screen, each over the one before, and stays until it is destroyed.
/// A tap on it opens the quest panel.
class UIDailyQuestsWinPop final : public AbstractUIPanel {
 public:
  /// With `phaseDone` the quest panel follows by itself, and pays the phase.
  void Init(QuestList finished, bool phaseDone);
  void OnESCClick() override {}

  Node* safeArea = nullptr;
  Template questItemTemplate;

 private:
  Task<> OnAnimationIn() override;
  Task<> OnAnimationOut() override { co_return; }

  std::vector<DailyQuestAnimItem*> questAnims;
  QuestList quests;
  bool phaseCompleted = false;
};

}  // namespace radever
