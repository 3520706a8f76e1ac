/*
 * Carries a win from the cleared board to the result screen. CmdWin marks the game won, drops the
 * save, waits for the last animations and then branches by mode: numbered and daily levels are
 * reported and recorded, while a tour board counts only if its goal is met. Numbered wins also
 * send attribution milestones and may bring up the review dialog first. CmdCanShowReview decides
 * on that dialog and remembers the totals at which it has said yes.
 */
#include "screens/flow/WinCommands.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <ranges>

#include "board/IBoardDataService.h"
#include "board/IGameService.h"
#include "board/commands/StartCommands.h"
#include "board/levels/INormalLevelService.h"
#include "board/saves/IGameSaveService.h"
#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "events/daily/IDailyChallengeService.h"
#include "events/tour/ITreasureTourGamePlayService.h"
#include "events/tour/ITreasureTourService.h"
#include "events/tour/win/UITreasureTourWin.h"
#include "framework/ParseInt.h"
#include "framework/prefs/IPrefService.h"
#include "platform/Attribution.h"
#include "platform/Log.h"
#include "player/localization/ILocalizationService.h"
#include "screens/flow/FlowEvents.h"
#include "screens/flow/LastAnimations.h"
#include "screens/flow/NumberedLevel.h"
#include "screens/results/UIDailyWin.h"
#include "screens/results/UINormalWin.h"
#include "screens/review/UIReview.h"
#include "services/analytics/IAnalyticsService.h"
#include "ui/panels/IUIService.h"

namespace radever {
namespace {

/// In the table of milestones, the token that every win sends.
constexpr int EveryWin = -1;

constexpr std::array showReviewLevel{3, 13};
constexpr std::string_view ReviewedLevelsKey = "ReviewedLevels";

/// A result screen pays its chest as it opens. In the frame that counts the win, the two are saved together.
constexpr ShowOptions InThisFrame{.asyncLoadNew = false};

bool IsTourGoalMet(ITreasureTourGamePlayService& goals, GameMode mode) {
  // A goal is a pair of the amount reached and the amount wanted: 30 of 30 passes, 29 of 30 does
  // not.
  const auto reached = [](GoalProgress goal) { return goal.first >= goal.second; };
  if (mode == GameMode::Score) return reached(goals.ScoreGoal().Value());
  // With no goals in the map this is true, so such a board counts as won.
  return std::ranges::all_of(goals.CollectGoalMap(), [&](const auto& entry) { return reached(entry.second); });
}

}  // namespace

void CmdWin::Init() {
  // The table must be present, as at() throws without it. Entries whose key is not a number or
  // whose value is not a string are passed over, and of two keys with the same number the first
  // stays.
  for (const auto& entry : CurrentDevice().Settings().at("attributionMilestoneTokens").items()) {
    const std::optional<int> count = ParseInt(entry.key());
    if (count && entry.value().is_string()) milestoneTokens.emplace(*count, entry.value().get<std::string>());
  }
}

Task<> CmdWin::Execute() {
  auto& game = GetService<IGameService>();
  game.SetGameStatus(GameStatus::Win);
  // Dropped before the wait below, so that a game closed during the animations leaves no save of a
  // finished board.
  GetService<IGameSaveService>().ClearSave();
  SendEvent(GameWinEvent{game.GameMode()});
  co_await WaitForLastAnimations(*ui);

  switch (const GameMode mode = game.GameMode()) {
    case GameMode::Normal:
    case GameMode::Hard: co_await WinNumberedLevel(mode); break;
    case GameMode::Daily: co_await WinDailyLevel(); break;
    case GameMode::Collect:
    case GameMode::Score: co_await WinTourBoard(mode); break;
    case GameMode::FirstRun: break;
  }
}

Task<> CmdWin::WinNumberedLevel(GameMode mode) {
  const BoardGrid* board = GetService<IBoardDataService>().Board();
  // Two tiles make a pair, so 8 columns by 6 rows give at most 24 pairs. Without a board it is 0.
  const int maxPairs = board ? board->Columns() * board->Rows() / 2 : 0;

  const NumberedLevel level{mode};
  // Reported before Advance, because the report reads the series' current number. The milestones
  // below use the total as it stands after Advance.
  level.ReportEnd(/*win=*/true);
  level.Advance();
  SendMilestoneEvents(levels->FinishedTotalLevel().Value());

  if (SendCommand<CmdCanShowReview>()) {
    co_await ui->ShowUIAsync<UIReview>();
    // ShowUIAsync does not wait for the dialog to be closed, so this does; otherwise the win
    // screen would open along with it.
    co_await ui->WaitUntilUIHideEnd<UIReview>();
  }
  co_await ui->ShowUIAsync<UINormalWin>([maxPairs](UINormalWin& screen) { screen.Init(maxPairs); }, InThisFrame);
}

Task<> CmdWin::WinDailyLevel() {
  auto& daily = GetService<IDailyChallengeService>();
  const DateTime date = daily.CurrentDate().Value();
  analytics->OnDailyLevelEnd(date, true);
  // False for a date completed before. The answer goes both to the calendar's animation flag and
  // to the win screen.
  const bool firstTimeWin = daily.CompleteDate(date);
  daily.SetPlayAnim(firstTimeWin);
  co_await ui->ShowUIAsync<UIDailyWin>([=](UIDailyWin& screen) { screen.Init(date, firstTimeWin); }, InThisFrame);
}

Task<> CmdWin::WinTourBoard(GameMode mode) {
  BindableProperty<int>& currentLevel = GetService<ITreasureTourService>().CurrentLevel();
  const int level = currentLevel.Value();
  if (!IsTourGoalMet(GetService<ITreasureTourGamePlayService>(), mode)) {
    // Clearing the board was not enough: the same level goes on, with no end reported and no step
    // forward.
    SendCommand<CmdKeepPlayingTreasureTour>({level});
    co_return;
  }
  analytics->OnSpecialLevelEnd(level, true);
  currentLevel.SetValue(INormalLevelService::NextLevel(level));
  // Gets the copy taken at the top, the level just won; the property has already moved on.
  co_await ui->ShowUIAsync<UITreasureTourWin>([level](auto& screen) { screen.Init(level); }, InThisFrame);
}

void CmdWin::SendMilestoneEvents(int finishedTotalLevel) const {
  // A tenth finished level sends the token stored under 10 and the one under -1, each only if the
  // table has it.
  for (const int key : {finishedTotalLevel, EveryWin}) {
    const auto milestone = milestoneTokens.find(key);
    if (milestone == milestoneTokens.end()) continue;
    CurrentDevice().Attribution().TrackEvent(milestone->second);
    Log::Info("Attribution event sent at {} finished levels", finishedTotalLevel);
  }
}

bool CmdCanShowReview::Execute() {
  if (UIReview::Reviewed()) return false;
  auto& prefs = GetService<IPrefService>();
  auto& reviewedLevels = GetService<IGameService>().ReviewedLevels();
  // Read from the preferences on first use, then kept by the game service, so later calls work on
  // the set in memory.
  if (!reviewedLevels) reviewedLevels = InitReviewedLevels(prefs);

  const int current = GetService<INormalLevelService>().FinishedTotalLevel().Value();
  // Asking has a side effect: insert marks the total as used. At 3 the first call returns true and
  // a second one false, because 3 is already in the set. At 4 the count is 0 and the insert is not
  // reached, so nothing is marked.
  if (std::ranges::count(showReviewLevel, current) == 0 || !reviewedLevels->insert(current).second) return false;
  prefs.SetString(ReviewedLevelsKey, fmt::to_string(fmt::join(*reviewedLevels, ",")));
  return true;
}

std::set<int> CmdCanShowReview::InitReviewedLevels(const IPrefService& prefs) {
  std::set<int> counts;
  const std::string stored = prefs.GetString(ReviewedLevelsKey);
  // Pieces that are not numbers are skipped, so "3,x,13" gives 3 and 13. An empty string leaves
  // the set empty.
  for (const auto piece : std::views::split(stored, ',')) {
    if (const auto count = ParseInt({piece.begin(), piece.end()})) counts.insert(*count);
  }
  return counts;
}

std::string CmdGetNormalWinScoreDesc::Execute(float /*scorePercentage*/) {
  // The praise is drawn at random and the score has no influence on it, so two calls for the same
  // win may differ.
  return GetService<ILocalizationService>().Get(fmt::format("win_praise_{}", Random::Shared().Range(0, 3)));
}

}  // namespace radever
