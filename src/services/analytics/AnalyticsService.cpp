/*
 * Turns occasions of the game into named analytics events with text parameters, and tells the
 * experiment service of some of them. Events leave through Send of the AnalyticsManager base,
 * which holds them until the client is ready. Starts and restarts take the delayed way through
 * SendLater, whereas ends, deaths and errors are sent within the call.
 */
#include "services/analytics/AnalyticsService.h"

#include <fmt/format.h>

#include "board/levels/INormalLevelService.h"
#include "engine/core/Time.h"
#include "events/daily/IDailyChallengeService.h"
#include "services/experiments/IExperimentService.h"

namespace radever {
namespace {

// Shared by the daily events and GetLevelName, so that a daily level has the same name in
// "prop_use" as in its own events.
std::string GetDailyChallengeLevelName(DateTime date) { return "daily_" + date.Format("yyyy.MM.dd"); }

// A numbered level goes out as bare digits: level 12 gives "12" here, but "normal_12" or "hard_12"
// in "prop_use", which takes its name from GetLevelName.
AnalyticsParameter Level(int level) { return {"level_name", level}; }
AnalyticsParameter Level(DateTime date) { return {"level_name", GetDailyChallengeLevelName(date)}; }

// The cast drops the fraction, so 83.9 is sent as "83". It is needed: AnalyticsParameter spells
// out integers only, and a float would be assigned to its string as a single character.
std::vector<AnalyticsParameter> Outcome(int level, bool win, float time, int step, int tileLeft) {
  return {Level(level), {"success", win}, {"step", step}, {"time", static_cast<int>(time)}, {"tile_left", tileLeft}};
}

}  // namespace

// The check runs on by itself after Init returns; events raised in the meantime wait in the
// manager's queue. With debugging on, each event is echoed to the log when it is sent, not when it
// is raised.
void AnalyticsService::Init() {
  SetDebug(true);
  CheckDependencies().Forget();
}

// Reads the level or date that is current at the moment of the call, so it must be asked while the
// game in question is still the current one.
std::string AnalyticsService::GetLevelName(GameMode mode) const {
  auto& levels = GetService<INormalLevelService>();
  switch (mode) {
    case GameMode::Normal: return fmt::format("normal_{}", levels.CurrentLevel().Value());
    case GameMode::Hard: return fmt::format("hard_{}", levels.CurrentHardLevel().Value());
    case GameMode::Daily: return GetDailyChallengeLevelName(GetService<IDailyChallengeService>().CurrentDate().Value());
    case GameMode::FirstRun: return "first_run";
    default: return "";
  }
}

// Takes its arguments by value because the coroutine outlives the caller's temporaries. The
// parameters are text already, so a level that changes during the two frames does not alter the
// event.
Task<> AnalyticsService::SendLater(std::string name, std::vector<AnalyticsParameter> parameters) {
  co_await NextFrame();
  co_await NextFrame();
  Send(std::move(name), std::move(parameters));
}

void AnalyticsService::OnPropUse(PropName propName, GameMode gameMode) {
  Send("prop_use", {{"item_name", propName}, {"level_name", GetLevelName(gameMode)}});
}

void AnalyticsService::OnInterAdShow(PanelWhere where) {
  // Whole real seconds since the interstitial before, or -1 for the first one this service sees.
  // Shows at 100.0 and 190.7 give 90. It must be worked out before the next line overwrites the
  // earlier time.
  const int interval = lastInterShow ? static_cast<int>(Time::RealNow() - *lastInterShow) : -1;
  lastInterShow = Time::RealNow();
  Send("ad_impression", {{"ad_format", AdType::inter}, {"where", where}, {"interval", interval}});
  experimentService->OnInterAdShow(where);
}

// Leaves lastInterShow alone, so a rewarded ad between two interstitials does not shorten their
// interval.
void AnalyticsService::OnRewardAdShow(RewardAdWhere where) {
  Send("ad_impression", {{"ad_format", AdType::reward}, {"where", where}});
  experimentService->OnRewardAdShow(where);
}

void AnalyticsService::OnOpenAdShow() { Send("ad_impression", {{"ad_format", AdType::open}}); }

void AnalyticsService::OnGuideStart() { Send("guide_level_start"); }
void AnalyticsService::OnGuideStep(int step) { Send("guide_level_step", {{"index", step}}); }
void AnalyticsService::OnGuideError(int step, int errorType) {
  Send("guide_level_error", {{"index", step}, {"content_type", errorType}});
}

void AnalyticsService::OnNormalLevelStart(int level) {
  SendLater("normal_level_start", {Level(level)}).Forget();
  // Told at once, ahead of the delayed event.
  experimentService->OnNormalLevelStart(level);
}

// The experiments hear only the level and the result; the time, steps and tiles left go to
// analytics alone.
void AnalyticsService::OnNormalLevelEnd(int level, bool win, float time, int step, int tileLeft) {
  Send("normal_level_end", Outcome(level, win, time, step, tileLeft));
  experimentService->OnNormalLevelEnd(level, win);
}

void AnalyticsService::OnNormalLevelRestart(int level, PanelWhere where) {
  SendLater("normal_level_restart", {Level(level), {"where", where}}).Forget();
  experimentService->OnNormalLevelRestart(level);
}

void AnalyticsService::OnNormalLevelError(int level) { Send("normal_level_error", {Level(level)}); }
void AnalyticsService::OnNormalLevelHalfGame(int level) { Send("normal_level_half", {Level(level)}); }

void AnalyticsService::OnNormalLevelDead(int level) {
  Send("normal_level_dead", {Level(level)});
  experimentService->OnNormalLevelDead(level);
}

void AnalyticsService::OnHardLevelStart(int level) {
  SendLater("hard_level_start", {Level(level)}).Forget();
  experimentService->OnHardLevelStart(level);
}

// Shares Outcome with the normal levels, so both end events keep the same parameters.
void AnalyticsService::OnHardLevelEnd(int level, bool win, float time, int step, int tileLeft) {
  Send("hard_level_end", Outcome(level, win, time, step, tileLeft));
  experimentService->OnHardLevelEnd(level, win);
}

void AnalyticsService::OnHardLevelRestart(int level, PanelWhere where) {
  SendLater("hard_level_restart", {Level(level), {"where", where}}).Forget();
  experimentService->OnHardLevelRestart(level);
}

void AnalyticsService::OnHardLevelError(int level) { Send("hard_level_error", {Level(level)}); }
void AnalyticsService::OnHardLevelHalfGame(int level) { Send("hard_level_half", {Level(level)}); }

void AnalyticsService::OnHardLevelDead(int level) {
  Send("hard_level_dead", {Level(level)});
  experimentService->OnHardLevelDead(level);
}

void AnalyticsService::OnDailyLevelStart(DateTime date) { SendLater("daily_level_start", {Level(date)}).Forget(); }

// Of the daily occasions only the end reaches the experiments, and without its date.
void AnalyticsService::OnDailyLevelEnd(DateTime date, bool win) {
  Send("daily_level_end", {Level(date), {"success", win}});
  experimentService->OnDailyLevelEnd(win);
}

void AnalyticsService::OnDailyLevelRestart(DateTime date, PanelWhere where) {
  SendLater("daily_level_restart", {Level(date), {"where", where}}).Forget();
}

void AnalyticsService::OnDailyLevelDead(DateTime date) { Send("daily_level_dead", {Level(date)}); }

void AnalyticsService::OnSpecialLevelStart(int level) { SendLater("special_level_start", {Level(level)}).Forget(); }

// As with the daily levels, only the end is passed on, and the level number is left out.
void AnalyticsService::OnSpecialLevelEnd(int level, bool win) {
  Send("special_level_end", {Level(level), {"success", win}});
  experimentService->OnSpecialLevelEnd(win);
}

void AnalyticsService::OnSpecialLevelRestart(int level, PanelWhere where) {
  SendLater("special_level_restart", {Level(level), {"where", where}}).Forget();
}

void AnalyticsService::OnSpecialLevelDead(int level) { Send("special_level_dead", {Level(level)}); }

}  // namespace radever
