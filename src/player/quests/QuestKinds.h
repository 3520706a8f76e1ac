#pragma once

#include "board/model/GameMode.h"
#include "framework/locator/Command.h"
#include "player/quests/QuestBase.h"

namespace radever {

struct TilesPairedEvent;
struct UndoTilesEvent;

/// Pair tiles of the day's face.
class QuestTargetRadever final : public QuestBase {
 public:
  explicit QuestTargetRadever(IDailyQuestService& service);

  static bool IsTargetFace(int typeId);
  int TypeId() const { return typeId; }

  /// Begins with room for a picture of the tile.
  std::string GetDescription(int phase) const override;
  void SetData(const QuestData& data) override;
  QuestData GetData() const override;
  void OnNewDay() override;

 private:
  void OnTilesPaired(const TilesPairedEvent& event);
  void OnUndo(const UndoTilesEvent& event);

  int typeId = 0;
};

/// Gives a freshly dealt board a pair of the face that an open quest asks for.
class CmdMakeSureHasTargetRadever final : public AbstractCommand<> {
 public:
  void Execute() override;
};

/// Use a hint or a shuffle.
class QuestUseProp final : public QuestBase {
 public:
  explicit QuestUseProp(IDailyQuestService& service);
};

/// Win levels of certain modes.
class QuestWins : public QuestBase {
 protected:
  QuestWins(IDailyQuestService& service, QuestType questType, std::vector<int> targets, std::vector<GameMode> modes);
};

class QuestDailyChallenge final : public QuestWins {
 public:
  explicit QuestDailyChallenge(IDailyQuestService& service)
      : QuestWins(service, QuestType::DailyChallenge, {1}, {GameMode::Daily}) {}

  void GoTo() override;
};

class QuestTreasureLevels final : public QuestWins {
 public:
  explicit QuestTreasureLevels(IDailyQuestService& service)
      : QuestWins(service, QuestType::TreasureLevels, {3, 5, 7}, {GameMode::Collect, GameMode::Score}) {}

  void GoTo() override;
};

class QuestNormalLevels final : public QuestWins {
 public:
  explicit QuestNormalLevels(IDailyQuestService& service)
      : QuestWins(service, QuestType::NormalLevels, {5, 6, 8}, {GameMode::Normal}) {}
};

}  // namespace radever
