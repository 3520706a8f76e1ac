/*
 * Lets the flows handle two level series through one set of methods, with a flag choosing the
 * counter, start command and analytics events. Nothing is cached: the number is fetched from the
 * level service at each use.
 */
#include "screens/flow/NumberedLevel.h"

#include <functional>

#include "board/IBoardDataService.h"
#include "board/commands/StartCommands.h"
#include "board/levels/INormalLevelService.h"
#include "services/analytics/IAnalyticsService.h"
#include "services/counter/IForEventService.h"

namespace radever {

BindableProperty<int>& NumberedLevel::Number() const {
  auto& levels = GetService<INormalLevelService>();
  // A reference to the service's own property, so Advance changes the series itself and not a
  // copy.
  return hard ? levels.CurrentHardLevel() : levels.CurrentLevel();
}

void NumberedLevel::Start() const {
  const LevelStart start{Number().Value()};
  hard ? SendCommand<CmdStartHardLevel>(start) : SendCommand<CmdStartNormalLevel>(start);
}

void NumberedLevel::Advance() const { Number().SetValue(INormalLevelService::NextLevel(Number().Value())); }

void NumberedLevel::Report(auto normalEvent, auto hardEvent, auto... details) const {
  // The number is read at this moment, so a report on a finished level has to be sent before
  // Advance; afterwards it would name the next one.
  std::invoke(hard ? hardEvent : normalEvent, GetService<IAnalyticsService>(), Number().Value(), details...);
}

void NumberedLevel::ReportEnd(bool win) const {
  // These values belong to the board as it stands, so report before a new deal.
  const auto& counter = GetService<IForEventService>();
  Report(&IAnalyticsService::OnNormalLevelEnd, &IAnalyticsService::OnHardLevelEnd, win, counter.Time(), counter.Step(),
         GetService<IBoardDataService>().GetTilesLeft());
}

void NumberedLevel::ReportDeath() const {
  Report(&IAnalyticsService::OnNormalLevelDead, &IAnalyticsService::OnHardLevelDead);
}

void NumberedLevel::ReportRestart(PanelWhere where) const {
  Report(&IAnalyticsService::OnNormalLevelRestart, &IAnalyticsService::OnHardLevelRestart, where);
}

}  // namespace radever
