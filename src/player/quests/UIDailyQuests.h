#pragma once

#include "player/quests/IDailyQuestService.h"
#include "ui/panels/PopUIPanel.h"
#include "ui/widgets/BindablePropertyButton.h"

namespace radever {

class DailyQuestsBar;
class Locker;
class QuestUIItem;

namespace kit {
class TabLook;
}

/// The tab of a phase. Those of the running and the earlier phases can be chosen.
class DailyQuestsPhaseBtn final : public BindablePropertyButton<int> {
 public:
  kit::TabLook* look = nullptr;
  Locker* locker = nullptr;

 private:
  bool CanSelected() override { return dailyQuestService.Phase().Value() >= id; }
  void InitUI(bool selected) override { UpdateUI(selected); }
  void UpdateUI(bool selected) override;
  void ClickWhileLocked() override;

  IDailyQuestService& dailyQuestService = GetService<IDailyQuestService>();
};

/// The day's quests. Opening it is what pays a finished phase, one phase at most each time.
class UIDailyQuests final : public PopUIPanel {
 public:
  DailyQuestsBar* dailyChestBar = nullptr;
  std::vector<DailyQuestsPhaseBtn*> questPhaseBtns;
  /// Holds the rows.
  Node* content = nullptr;

 private:
  void OnCreate() override;
  Task<> OnAnimationIn() override;
  void ShowWithoutQuests();
  void SelectRunningPhase();
  Task<> PayPhase();

  IDailyQuestService& dailyQuestService = GetService<IDailyQuestService>();
  std::vector<QuestUIItem*> questItems;
  /// The phase whose targets the rows show.
  BindableProperty<int> selectedPhase;
};

}  // namespace radever
