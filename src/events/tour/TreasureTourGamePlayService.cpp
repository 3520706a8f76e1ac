/*
 * Keeps the player's collect and score goals across sessions and decides from them whether a tour
 * level is won. Init takes both goals from the preferences; AdditionalWinCondition later compares
 * count with target, choosing the goal by game mode. GetLevelData stands apart from the goals and
 * picks a level's row from the table.
 */
#include "events/tour/TreasureTourGamePlayService.h"

#include "board/levels/ITablesService.h"
#include "board/model/TileData.h"
#include "framework/prefs/IPrefService.h"

namespace radever {
namespace {

constexpr std::string_view CollectGoalKey = "TreasureTourCollectGoal";
constexpr std::string_view ScoreGoalKey = "TreasureTourScoreGoal";

bool IsMet(const GoalProgress& goal) { return goal.first >= goal.second; }

bool CouldBeAGoal(const std::pair<int, GoalProgress>& entry) {
  const auto isCount = [](int count) { return count >= 0 && count <= 1'000'000; };
  return TileConst::IsFace(entry.first) && isCount(entry.second.first) && isCount(entry.second.second);
}

}  // namespace

void TreasureTourGamePlayService::Init() {
  auto& prefs = GetService<IPrefService>();
  auto stored = prefs.GetObject<OrderedMap<int, GoalProgress>>(CollectGoalKey);
  // One bad entry rejects the whole stored map and collectGoalMap stays empty. Dropping just that
  // entry would leave a map that is won with a goal missing.
  if (std::ranges::all_of(stored, CouldBeAGoal)) collectGoalMap = std::move(stored);
  prefs.Persist(scoreGoal, ScoreGoalKey).ForceNotify();
}

void TreasureTourGamePlayService::SaveGoalMap() {
  GetService<IPrefService>().SetObject(CollectGoalKey, collectGoalMap);
}

TreasureTourLevelData TreasureTourGamePlayService::GetLevelData(int level) const {
  const auto& table = GetService<ITablesService>().Tables().TreasureTourLevelTable();
  // Levels past the table's end start over: with 50 rows, level 51 gives (51 - 1) % 50, row 0
  // again. A level below 1 counts as 1.
  const TreasureTourLevel& row = table.DataList().at((std::max(level, 1) - 1) % table.Count());
  return {.levelId = row.id, .gameMode = row.gameMode, .goal = row.goal, .moreLevelIds = row.moreIds};
}

bool TreasureTourGamePlayService::AdditionalWinCondition(GameMode mode) const {
  if (mode == GameMode::Score) return IsMet(scoreGoal.Value());
  // An empty collect map counts as met. Modes other than Score and Collect answer false.
  return mode == GameMode::Collect && std::ranges::all_of(collectGoalMap | std::views::values, IsMet);
}

}  // namespace radever
