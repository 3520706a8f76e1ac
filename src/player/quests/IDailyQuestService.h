#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/BindableProperty.h"
#include "framework/locator/IService.h"
#include "framework/time/TimeSpan.h"
#include "player/rewards/IReward.h"

namespace radever {

class QuestBase;

/// Shared, because a screen may still show a quest that the service has since loaded anew.
using Quest = std::shared_ptr<QuestBase>;
using QuestList = std::vector<Quest>;

/// Follows every save of the quests.
struct OnQuestsChangedEvent {};

/// The day's three quests. A day has three phases with growing targets; progress carries over from one to the next.
class IDailyQuestService : public virtual IService {
 public:
  static constexpr int UnlockedLevel = 10;
  static constexpr int QuestsPerDay = 3;
  static constexpr int PhaseCount = 3;

  /// From 0; `PhaseCount` once the day is done. Whoever pays a phase raises it, and every assignment is stored.
  virtual BindableProperty<int>& Phase() = 0;
  /// Empty until the first load.
  virtual const QuestList& Quests() const = 0;
  virtual bool Unlocked() const = 0;

  /// Whether every quest has met the target of the running phase.
  virtual bool CurrentPhaseDone() const = 0;
  virtual bool AllPhaseDone() const = 0;

  /// Loads the quests and answers whether that began a new day. Nothing else changes the day, not even midnight.
  virtual bool RefreshAll() = 0;
  /// Rebuilds the quests from the store. On a new day, or when none can be read, draws new ones in the first phase.
  virtual void LoadQuests(bool newDay) = 0;
  /// Saves nothing.
  virtual void RemoveQuest(const QuestBase& quest) = 0;
  /// Saves the quests.
  virtual void OnQuestsChanged() = 0;

  /// The quests that have met their target unannounced. From now on they count as announced.
  virtual QuestList GetCanPopQuests() = 0;
  /// Counts exactly the quests that have met the running phase's target as announced.
  virtual void RefreshPhaseCompleted() = 0;

  virtual Rewards GetRewards(int phase) const = 0;
  /// What a chest asks for; `n` counts the phases from 1.
  virtual std::string DailyQuestsReqText(int n) const = 0;

  /// Tells the time left until midnight, at once and then every second.
  virtual void RegisterTimer(Handler<TimeSpan> handler) = 0;
  virtual void UnRegisterTimer(const Handler<TimeSpan>& handler) = 0;
};

}  // namespace radever
