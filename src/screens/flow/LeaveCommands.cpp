/*
 * Leaves a running level by loss, restart or return to the home screen, branching on the game
 * mode. Numbered levels go through NumberedLevel, daily ones are identified by their date and tour
 * ones by the tour's current level. A restart first asks for the ad, then reports the restart and
 * the end of the old attempt, and only then starts the new one. Going back saves the game before
 * the board is cleared.
 */
#include "screens/flow/LeaveCommands.h"

#include "board/IGameService.h"
#include "board/commands/PlayCommands.h"
#include "board/commands/StartCommands.h"
#include "board/saves/IGameSaveService.h"
#include "events/daily/IDailyChallengeService.h"
#include "events/tour/ITreasureTourService.h"
#include "screens/flow/FlowEvents.h"
#include "screens/flow/LastAnimations.h"
#include "screens/flow/NumberedLevel.h"
#include "services/ads/IADService.h"
#include "services/analytics/IAnalyticsService.h"
#include "ui/panels/IUIService.h"
#include "ui/shell/UIExtension.h"

namespace radever {

class UIDailyChallenge;
class UILose;
class UIMain;
class UITreasureTourMap;

Task<> CmdLose::Execute() {
  auto& game = GetService<IGameService>();
  auto& ui = GetService<IUIService>();
  game.SetGameStatus(GameStatus::Lose);
  SendEvent(GameLoseEvent{game.GameMode()});
  // The status is already Lose and the event sent, so the rest of the game knows of the loss while
  // the last pair is still flying.
  co_await WaitForLastAnimations(ui);

  ReportDeath();
  // The tutorial has no lose screen, but its save is cleared below like that of the other modes.
  if (game.GameMode() != GameMode::FirstRun) co_await ui.ShowUIAsync<UILose>();
  GetService<IGameSaveService>().ClearSave();
}

void CmdLose::ReportDeath() const {
  auto& analytics = GetService<IAnalyticsService>();
  switch (const GameMode mode = GetService<IGameService>().GameMode()) {
    case GameMode::Normal:
    case GameMode::Hard: return NumberedLevel{mode}.ReportDeath();
    case GameMode::Daily: return analytics.OnDailyLevelDead(GetService<IDailyChallengeService>().CurrentDate().Value());
    case GameMode::Collect:
    case GameMode::Score:
      return analytics.OnSpecialLevelDead(GetService<ITreasureTourService>().CurrentLevel().Value());
    case GameMode::FirstRun: return;
  }
}

void CmdRestart::Execute(RestartFrom from) {
  using enum PanelWhere;
  // Asks for the ad and returns the place to report. As it is called in the argument lists below,
  // the ad request comes before the reports and the new deal. A Hard level restarted from the lose
  // screen gives hard_lose, from the menu hard_menu.
  const auto showInter = [&](PanelWhere menu, PanelWhere lose) {
    const PanelWhere where = from == RestartFrom::Lose ? lose : menu;
    GetService<IADService>().ShowInter(where);
    return where;
  };
  switch (const GameMode mode = GetService<IGameService>().GameMode()) {
    case GameMode::Normal: return RestartNumbered(NumberedLevel{mode}, showInter(normal_menu, normal_lose));
    case GameMode::Hard: return RestartNumbered(NumberedLevel{mode}, showInter(hard_menu, hard_lose));
    case GameMode::Daily: return RestartDaily(showInter(daily_menu, daily_lose));
    case GameMode::Collect:
    case GameMode::Score: return RestartTour(showInter(treasure_tour_menu, treasure_tour_lose));
    case GameMode::FirstRun: return;
  }
}

void CmdRestart::RestartNumbered(const NumberedLevel& level, PanelWhere where) {
  level.ReportRestart(where);
  // The end report reads the time, the steps and the tiles left of the old attempt, so it must
  // come before Start.
  level.ReportEnd(/*win=*/false);
  level.Start();
}

void CmdRestart::RestartDaily(PanelWhere where) const {
  const DateTime date = GetService<IDailyChallengeService>().CurrentDate().Value();
  auto& analytics = GetService<IAnalyticsService>();
  analytics.OnDailyLevelRestart(date, where);
  // A restart counts as a lost attempt, so both events are sent for the same date.
  analytics.OnDailyLevelEnd(date, false);
  SendCommand<CmdStartDailyChallenge>({date});
}

void CmdRestart::RestartTour(PanelWhere where) const {
  const int level = GetService<ITreasureTourService>().CurrentLevel().Value();
  auto& analytics = GetService<IAnalyticsService>();
  analytics.OnSpecialLevelRestart(level, where);
  analytics.OnSpecialLevelEnd(level, false);
  SendCommand<CmdStartTreasureTour>({level});
}

void CmdBackMain::Execute() {
  GetService<IGameSaveService>().SaveGame();
  // The callback captures this command, which must therefore live until the loading screen has
  // called it.
  UIExtension::Loading(GetService<IUIService>(), [this] { return ShowHome(); }, /*showBanner=*/false);
}

// Not a coroutine itself: the clearing happens as soon as it is called, and the returned task
// covers only the opening of the screen.
Task<> CmdBackMain::ShowHome() const {
  auto& ui = GetService<IUIService>();
  ui.ClearAll();
  SendCommand<CmdClearBoard>();

  // Read after CmdClearBoard, which must therefore leave the mode as it is.
  const GameMode mode = GetService<IGameService>().GameMode();
  if (mode == GameMode::Daily) return ui.ShowUIAsync<UIDailyChallenge>();
  if (IsTourMode(mode)) return ui.ShowUIAsync<UITreasureTourMap>();
  return ui.ShowUIAsync<UIMain>();
}

}  // namespace radever
