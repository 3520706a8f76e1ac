#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "framework/BindableProperty.h"
#include "framework/OrderedMap.h"
#include "framework/locator/IService.h"
#include "framework/time/DateTime.h"

namespace radever {

class IReward;

enum class TreasureTourMapNodeType { None = -1, Level, Chest, Medal1, Medal2, Medal3 };

struct TreasureTourMapNodeData {
  TreasureTourMapNodeType type = TreasureTourMapNodeType::None;
  bool isDone = false;
  bool isCurrentLevel = false;
  int level = 0;

  bool operator==(const TreasureTourMapNodeData&) const = default;
};

/// The weekly tour's state: one running level count, of which each week's map shows a stretch. Without the week's
/// bundle the tour is offline: a long plain map with a chest at every tenth level.
class ITreasureTourService : public virtual IService {
 public:
  static constexpr int UnlockedLevel = 20;
  static constexpr int WeekNodeCount = 91;
  static constexpr int OfflineMax = 1023;
  static constexpr int OfflineChestInterval = 10;
  static constexpr int NodesPerCell = 4;
  static constexpr int MedalsPerWeek = 3;

  /// By week, when each medal was taken, in ticks; 0 for not yet.
  using Medals = OrderedMap<int, std::vector<std::int64_t>>;

  struct RewardNode {
    int position;  ///< In the week, from 1.
    std::vector<std::shared_ptr<IReward>> rewards;
  };
  /// The map is a list of cells, the highest levels first.
  struct MapPlace {
    int ceilIndex, nodeIndex;
  };
  struct MapCell {
    int realIndex;  ///< From the bottom.
    std::array<TreasureTourMapNodeData, NodesPerCell> data;
  };

  /// The week whose bundle was loaded last.
  virtual BindableProperty<int>& CurrentWeek() = 0;
  virtual BindableProperty<int>& CurrentLevel() = 0;
  /// Where this week's map begins.
  virtual BindableProperty<int>& FirstLevel() = 0;
  /// The week whose new-week pop-up is still to be shown, or 0.
  virtual BindableProperty<int>& WeekCanPopFlag() = 0;
  virtual BindableProperty<bool>& OfflineMode() = 0;
  /// By week, the level at which it began.
  virtual BindableProperty<OrderedMap<int, int>>& WeeksStarted() = 0;

  virtual int TotalNodeCount() const = 0;
  virtual bool Unlocked() const = 0;
  virtual int GroupCount() const = 0;
  /// The tint of what still counts toward a collect goal.
  static constexpr Color CollectModeColor() { return {1, 0.8f, 1, 1}; }
  /// The Monday on which week 0 begins.
  static DateTime StartDate() { return {2024, 1, 1}; }

  virtual std::vector<RewardNode> GetRewards(int week) const = 0;
  virtual MapPlace CurrentCeilIndex() const = 0;
  virtual MapCell GetFixedMapData(int ceilIndex) const = 0;
  static int GetWeek(DateTime date) { return (date - StartDate()).Days() / 7; }
  virtual bool WeekAllLevelsDone() const = 0;
  /// The calendar has entered a week whose bundle is not loaded yet.
  virtual bool WeekUpdateRequired() const = 0;

  virtual void CollectMedal(int id) = 0;
  /// Every entry has a slot for each medal.
  virtual const Medals& MedalCountDict() const = 0;
  virtual void SetMedalCountDict(Medals medals) = 0;
  virtual void LoadFromOnlineSave(int onlineLevel, std::optional<Medals> medals) = 0;
  virtual int GetMedalCount(int week) const = 0;
};

}  // namespace radever
