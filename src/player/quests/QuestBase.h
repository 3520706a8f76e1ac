#pragma once

#include <string>
#include <vector>

#include "engine/core/Tracked.h"
#include "framework/locator/ICanGetLocator.h"

namespace radever {

class IDailyQuestService;

/// The numbers are stored, and name the descriptions.
enum class QuestType { TargetRadever, UseProp, DailyChallenge, TreasureLevels, NormalLevels };
inline constexpr int QuestTypeCount = 5;

/// The stored form of a quest.
struct QuestData {
  int id = 0;  ///< A `QuestType`.
  int progress = 0;
  bool phaseCompleted = false;
  int typeId = 0;  ///< The face to pair, for the one kind that has one.

  void JsonFields(auto& json) {
    json("id", id)("progress", progress)("phaseCompleted", phaseCompleted)("typeId", typeId);
  }
};

/// One of the day's quests. It counts game events from its construction until `Dispose`, and saves every count.
class QuestBase : public Tracked, public ICanGetLocator {
 public:
  /// Stops counting; the quest can still be read.
  void Dispose() { CutLifelines(); }

  /// Leaves for the place where the quest can be pursued.
  virtual void GoTo();
  virtual std::string GetDescription(int phase) const;
  virtual void SetData(const QuestData& data);
  virtual QuestData GetData() const;
  virtual void OnNewDay() {}

  /// Counts through the whole day, but never past the running phase's target.
  int Progress() const { return progress; }
  /// The last target also serves every later phase.
  int GetTarget(int phase) const;
  bool IsCompletedThisPhase() const { return progress >= GetTarget(Phase()); }

  const QuestType questType;
  /// Whether the player has been told that it met the running phase's target.
  bool phaseCompleted = false;

 protected:
  QuestBase(IDailyQuestService& service, QuestType questType, std::vector<int> targets);

  int Phase() const;
  /// Moves the progress, to no less than `floor`, and saves.
  void Count(int change, int floor = 0);

 private:
  IDailyQuestService& service;
  std::vector<int> targets;
  int progress = 0;
};

}  // namespace radever
