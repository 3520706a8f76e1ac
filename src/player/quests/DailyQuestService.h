/*
 * Declares the quest service together with the state it owns: the phase, the live quests and the
 * timer's listeners. Quests keep a reference to the service and call back into it, while the
 * service holds them through shared pointers that screens may copy.
 */
#pragma once

#include <optional>

#include "player/quests/IDailyQuestService.h"
#include "player/quests/QuestBase.h"

namespace radever {

// The service references below need no more than these names; the definitions come in with the
// source file.
class INormalLevelService;
class IPrefService;
class ITreasureTourService;

/// Draws the day's quests and keeps them, with the phase and the date, in the preference store.
class DailyQuestService : public AbstractService, public IDailyQuestService {
 public:
  // Existing saves are found under these three keys, so renaming one loses what was stored there.
  static constexpr auto PhaseKey = "DailyQuestsPhase";
  static constexpr auto LastLoginDateKey = "DailyQuestsLastLoginDate";
  static constexpr auto QuestsKey = "DailyQuests";

  void Init() override;

  BindableProperty<int>& Phase() override { return phase; }
  // The reference shows the live list, which a load or a removal changes. Copy it before doing
  // either while iterating.
  const QuestList& Quests() const override { return quests; }
  bool Unlocked() const override;

  bool CurrentPhaseDone() const override;
  // Stays false while the quests are locked, whatever phase is stored.
  bool AllPhaseDone() const override { return Unlocked() && phase.Value() >= PhaseCount; }

  bool RefreshAll() override;
  void LoadQuests(bool newDay) override;
  void RemoveQuest(const QuestBase& quest) override;
  void OnQuestsChanged() override;

  QuestList GetCanPopQuests() override;
  void RefreshPhaseCompleted() override;

  Rewards GetRewards(int paidPhase) const override;
  std::string DailyQuestsReqText(int n) const override;

  void RegisterTimer(Handler<TimeSpan> handler) override;
  void UnRegisterTimer(const Handler<TimeSpan>& handler) override { onTick.Remove(handler); }

 private:
  /// None when nothing is stored, or anything in it makes no sense.
  std::optional<std::vector<QuestData>> ReadStoredQuests() const;
  void BeginDay();
  std::vector<QuestType> DrawKinds() const;
  bool TourHasRoomForQuest() const;
  Quest CreateQuestFromId(QuestType id);
  Quest CreateQuestFromData(const QuestData& data);

  ServiceRef<IPrefService> prefService{this};
  ServiceRef<INormalLevelService> normalLevelService{this};
  ServiceRef<ITreasureTourService> treasureTourService{this};

  BindableProperty<int> phase;
  QuestList quests;
  Signal<TimeSpan> onTick;
};

}  // namespace radever
