/*
 * Declares the tour's state and the map worked out from it. The levels and weeks are observable
 * properties that commands and views reach by reference, while medals change through methods.
 */
#pragma once

#include "events/tour/ITreasureTourService.h"

namespace radever {

class IPrefService;

class TreasureTourService final : public AbstractService, public ITreasureTourService {
 public:
  void Init() override;

  BindableProperty<int>& CurrentWeek() override { return currentWeek; }
  BindableProperty<int>& CurrentLevel() override { return currentLevel; }
  BindableProperty<int>& FirstLevel() override { return firstLevel; }
  BindableProperty<int>& WeekCanPopFlag() override { return weekCanPopFlag; }
  BindableProperty<bool>& OfflineMode() override { return offlineMode; }
  BindableProperty<OrderedMap<int, int>>& WeeksStarted() override { return weeksStarted; }

  // Offline mode changes the size of the map, and with it GroupCount and the cell indexes.
  int TotalNodeCount() const override { return offlineMode.Value() ? OfflineMax : WeekNodeCount; }
  bool Unlocked() const override;
  // Slot 0 comes on top of the nodes: 10 nodes at 5 per cell fill slots 0 to 10, which takes 10 /
  // 5 + 1 = 3 cells.
  int GroupCount() const override { return TotalNodeCount() / NodesPerCell + 1; }

  std::vector<RewardNode> GetRewards(int week) const override;
  MapPlace CurrentCeilIndex() const override;
  MapCell GetFixedMapData(int ceilIndex) const override;
  bool WeekAllLevelsDone() const override;
  bool WeekUpdateRequired() const override;

  void CollectMedal(int id) override;
  const Medals& MedalCountDict() const override { return medalCountDict; }
  void SetMedalCountDict(Medals medals) override;
  void LoadFromOnlineSave(int onlineLevel, std::optional<Medals> medals) override;
  int GetMedalCount(int week) const override;

 private:
  /// The level in slot 1 of the map; slot 0 is always empty.
  int MapStartLevel() const;
  TreasureTourMapNodeData NodeAt(int slot) const;
  std::vector<std::int64_t> MedalsOf(int week) const;
  void SaveMedals();

  ServiceRef<IPrefService> prefs{this};
  BindableProperty<int> currentWeek{1};
  BindableProperty<int> currentLevel{1};
  // Where the online map begins. The current level minus this one is the progress in the week.
  BindableProperty<int> firstLevel{999};
  // Receives the week's number when CmdLoadCurrentTreasureTourBundle starts a new week.
  BindableProperty<int> weekCanPopFlag{0};
  // Not stored: CmdUpdateOfflineModeState derives it from whether assets are loaded.
  BindableProperty<bool> offlineMode{false};
  // From a week to the level at which it was first started.
  BindableProperty<OrderedMap<int, int>> weeksStarted;
  // From a week to one entry per medal: the ticks when it was taken, or 0.
  Medals medalCountDict;
};

}  // namespace radever
