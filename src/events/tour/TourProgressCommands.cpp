/*
 * Works out the reward stretch around a finished level and the time left in the loaded week.
 * Online the stretch comes from the week's reward nodes, offline from a fixed chest interval.
 */
#include "events/tour/TourProgressCommands.h"

#include "events/tour/ITreasureTourService.h"
#include "player/rewards/RewardKinds.h"

namespace radever {

TreasureTourWinRwdInfo CmdGetTreasureTourWinRwdInfo::Execute(int finished) {
  auto& tour = GetService<ITreasureTourService>();
  if (tour.OfflineMode().Value()) {
    constexpr int Interval = ITreasureTourService::OfflineChestInterval;
    // Rounds up to a multiple of ten: 13 lies between 10 and 20, and 20 itself still counts toward
    // 20, as a full stretch.
    const int next = (finished + Interval - 1) / Interval * Interval;
    return {finished, next, next - Interval, {std::make_shared<HintRwd>(1), std::make_shared<ShuffleRwd>(1)}};
  }

  const int position = finished + 1 - tour.FirstLevel().Value();
  // Nodes must come in ascending order: with nodes at 5 and 10, position 7 gives next 10 and
  // previous 5.
  const auto nodes = tour.GetRewards(tour.CurrentWeek().Value());
  // Beyond the last node it is still the last one.
  const auto next =
      std::find_if(nodes.begin(), nodes.end() - 1, [position](const auto& node) { return node.position >= position; });
  return {position, next->position, next == nodes.begin() ? 0 : std::prev(next)->position, next->rewards};
}

TimeSpan CmdGetWeekRemained::Execute(DateTime now) {
  return ITreasureTourService::StartDate().AddDays(7 * GetService<ITreasureTourService>().CurrentWeek().Value() + 7) -
         now;
}

}  // namespace radever
