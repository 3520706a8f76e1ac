/*
 * Tracks the player's way along the weekly tour: where the map starts, what each of its nodes
 * holds and which medals were taken. Online, the map starts at firstLevel and carries the week's
 * fixed prizes; offline, it is a window around the current level with chests at regular intervals.
 * The map methods work everything out anew from currentLevel and MapStartLevel, so moving either
 * one moves the whole map. Init binds the numbers to the preferences and brings them into the
 * ranges that this arithmetic counts on.
 */
#include "events/tour/TreasureTourService.h"

#include "board/levels/INormalLevelService.h"
#include "framework/prefs/IPrefService.h"
#include "player/rewards/RewardKinds.h"

namespace radever {
namespace {

using enum TreasureTourMapNodeType;

constexpr std::string_view MedalsKey = "TreasureTourMedalCountDict";

struct Prize {
  int position;
  TreasureTourMapNodeType type;
};
// Positions are slots of the online map, counted from 1. TypeAt and GetRewards both read this
// table, so the map and the list of rewards agree.
constexpr Prize Prizes[] = {{7, Medal1}, {19, Chest}, {31, Chest}, {41, Medal2},
                            {61, Chest}, {81, Chest}, {91, Medal3}};

TreasureTourMapNodeType TypeAt(int position) {
  const auto* prize = std::ranges::find(Prizes, position, &Prize::position);
  return prize != std::end(Prizes) ? prize->type : Level;
}

/// Far beyond play, yet safe to multiply by the days of a week.
constexpr int HighestWeek = 100'000'000;
constexpr int HighestLevel = INormalLevelService::HighestStoredLevel;

}  // namespace

void TreasureTourService::Init() {
  const auto persist = [this](BindableProperty<int>& property, std::string_view key, int lowest, int highest) {
    // Persist is evaluated before the argument, so the clamp works on the value as it is after
    // binding. SetWithoutInvoke corrects it without calling observers.
    prefs->Persist(property, key).SetWithoutInvoke(std::clamp(property.Value(), lowest, highest));
  };
  persist(currentWeek, "TreasureTourCurrentWeek", -1'000'000, HighestWeek);
  persist(currentLevel, "TreasureTourCurrentLevel", 1, HighestLevel);
  persist(firstLevel, "TreasureTourStartLevel", 1, HighestLevel);
  prefs->Persist(weekCanPopFlag, "TreasureTourWeekCanPopFlag");
  for (auto& [week, level] : prefs->Persist(weeksStarted, "TreasureTourWeekStarted").Edit()) {
    level = std::clamp(level, 1, HighestLevel);
  }
  SetMedalCountDict(prefs->GetObject<Medals>(MedalsKey));
}

bool TreasureTourService::Unlocked() const {
  return GetService<INormalLevelService>().FinishedTotalLevel().Value() >= UnlockedLevel;
}

std::vector<ITreasureTourService::RewardNode> TreasureTourService::GetRewards(int week) const {
  std::vector<RewardNode> nodes;
  for (const auto [position, type] : Prizes) {
    if (type == Chest) {
      nodes.push_back({position, {std::make_shared<HintRwd>(1), std::make_shared<ShuffleRwd>(1)}});
    } else {
      // Turns Medal1, Medal2 and Medal3 into 0, 1 and 2, which needs their enumerators to follow
      // one another.
      const int medal = static_cast<int>(type) - static_cast<int>(Medal1);
      nodes.push_back({position, {std::make_shared<TreasureTourMedalRwd>(week, medal)}});
    }
  }
  return nodes;
}

int TreasureTourService::MapStartLevel() const {
  // Offline, the current level sits OfflineMax / 2 levels after the start, except near level 1,
  // where the window can go no lower.
  return offlineMode.Value() ? std::max(currentLevel.Value() - OfflineMax / 2, 1) : firstLevel.Value();
}

ITreasureTourService::MapPlace TreasureTourService::CurrentCeilIndex() const {
  // Cells are indexed against the direction of the slots. With 3 cells of 5 nodes, slot 7 lies in
  // cell 3 - 1 - 7 / 5 = 1, at node 7 % 5 = 2.
  const int slot = currentLevel.Value() - MapStartLevel() + 1;
  return {.ceilIndex = GroupCount() - 1 - slot / NodesPerCell, .nodeIndex = slot % NodesPerCell};
}

ITreasureTourService::MapCell TreasureTourService::GetFixedMapData(int ceilIndex) const {
  // Undoes the reversal made in CurrentCeilIndex; realIndex grows with the levels.
  MapCell cell{.realIndex = GroupCount() - 1 - ceilIndex};
  for (int i = 0; i < NodesPerCell; ++i) cell.data[i] = NodeAt(cell.realIndex * NodesPerCell + i);
  return cell;
}

TreasureTourMapNodeData TreasureTourService::NodeAt(int slot) const {
  // Cells are filled whole, so the first and last can ask for slots outside the map; those get a
  // default node.
  if (slot < 1 || slot > TotalNodeCount()) return {};
  const int level = MapStartLevel() + slot - 1;
  // Goes by the level and not by the slot, so that a chest stays at its level while the offline
  // window moves along.
  const auto offlineType = level % OfflineChestInterval == 0 ? Chest : Level;
  return {.type = offlineMode.Value() ? offlineType : TypeAt(slot),
          .isDone = level < currentLevel.Value(),
          .isCurrentLevel = level == currentLevel.Value(),
          .level = level};
}

bool TreasureTourService::WeekAllLevelsDone() const {
  return !offlineMode.Value() && currentLevel.Value() >= firstLevel.Value() + WeekNodeCount;
}

bool TreasureTourService::WeekUpdateRequired() const {
  return !offlineMode.Value() && GetWeek(DateTime::Now()) != currentWeek.Value();
}

void TreasureTourService::CollectMedal(int id) {
  auto taken = MedalsOf(currentWeek.Value());
  // A medal already taken keeps its first time. An id outside the week's medals makes at() throw
  // before anything changes.
  if (taken.at(id) > 0) return;
  taken[id] = DateTime::Now().Ticks();
  medalCountDict[currentWeek.Value()] = std::move(taken);
  SaveMedals();
}

void TreasureTourService::SetMedalCountDict(Medals medals) {
  // Lists from the preferences or the online save may have another length. Missing medals become 0
  // and surplus ones are cut, so that CollectMedal and the merge in LoadFromOnlineSave find
  // MedalsPerWeek entries.
  for (auto& [week, taken] : medals) taken.resize(MedalsPerWeek);
  medalCountDict = std::move(medals);
}

void TreasureTourService::LoadFromOnlineSave(int onlineLevel, std::optional<Medals> medals) {
  const int progress = currentLevel.Value() - firstLevel.Value();
  // Both branches keep the distance between the two levels. With first 120 and current 130, online
  // level 200 gives 190 and 200; online level 8 would put the start at -2, so the map starts at 1
  // and the current level becomes 11.
  if (onlineLevel - progress <= 0) {
    firstLevel.SetValue(1);
    currentLevel.SetValue(progress + 1);
  } else {
    currentLevel.SetValue(onlineLevel);
    firstLevel.SetValue(onlineLevel - progress);
  }

  // Earlier weeks come from the online save alone; this week keeps what was taken on either side.
  const int week = currentWeek.Value();
  // Must be copied before SetMedalCountDict replaces the map, or this week's local medals would be
  // lost.
  auto merged = MedalsOf(week);
  SetMedalCountDict(medals.value_or(Medals{}));
  std::ranges::transform(merged, MedalsOf(week), merged.begin(),
                         [](auto local, auto online) { return local != 0 ? local : online; });
  // A local time wins over an online one: {5, 0, 0} and {7, 9, 0} give {5, 9, 0}. All zeros add no
  // entry for the week.
  if (std::ranges::max(merged) > 0) medalCountDict[week] = std::move(merged);
  SaveMedals();
}

int TreasureTourService::GetMedalCount(int week) const {
  return static_cast<int>(std::ranges::count_if(MedalsOf(week), [](std::int64_t taken) { return taken > 0; }));
}

std::vector<std::int64_t> TreasureTourService::MedalsOf(int week) const {
  // Answers a copy, zeros for an unknown week, and adds nothing to the map.
  // CmdTreasureTourUpdateBundles fetches a bundle for each week in that map, so asking about a
  // week must not enter it.
  return medalCountDict.contains(week) ? medalCountDict.at(week) : std::vector<std::int64_t>(MedalsPerWeek);
}

// The medals are not bound to the preferences as the other values are, so a change to them needs
// this call. SetMedalCountDict does not make it.
void TreasureTourService::SaveMedals() { prefs->SetObject(MedalsKey, medalCountDict); }

}  // namespace radever
