/*
 * Plays the game by glancing at it every few frames and touching one thing at a time. Entering a
 * course and going to the menu both run through GoTo, which asks HasReached whether the goal is in
 * sight and, if not, asks ButtonTowards what to tap. No route is remembered between glances, so
 * the bot can set out from whichever panel is on top. Winning enters a course, then plays boards
 * until another panel covers the game.
 */
#include "support/PlayerBot.h"

#include <fmt/ranges.h>

#include <map>

#include "board/IBoardDataService.h"
#include "board/IGameService.h"
#include "events/daily/IDailyChallengeService.h"
#include "player/login/ILoginRewardService.h"
#include "screens/guide/IGuideService.h"
#include "support/GameTest.h"
#include "ui/panels/IUIService.h"

namespace radever {
namespace {

using Course = PlayerBot::Course;

constexpr int FramesPerGlance = 10;
// With 10 frames to a glance, at least 6000 frames pass before the bot gives up.
constexpr int MostGlances = 600;
/// One pop-up of the menu follows another after a few frames, so a single glance could fall between two.
constexpr int GlancesToBeSure = 3;

// Both tour modes count as one course. The tutorial belongs to none, so GoTo does not take it for
// a course that has been reached.
std::optional<Course> CourseOf(GameMode mode) {
  switch (mode) {
    case GameMode::Normal: return Course::Normal;
    case GameMode::Hard: return Course::Hard;
    case GameMode::Daily: return Course::Daily;
    case GameMode::Collect:
    case GameMode::Score: return Course::Tour;
    case GameMode::FirstRun: break;
  }
  return std::nullopt;
}

}  // namespace

void PlayerBot::FinishTutorial() {
  test.AwaitPanel("UIGame");
  const auto& board = test.GetService<IBoardDataService>();
  const auto done = [this] { return test.GetService<IGuideService>().GuideFirstRunDone().Value(); };
  // The tutorial ignores every move but the one that it points at, so each is tried in turn.
  for (std::size_t tries = 0; !done(); ++tries) {
    if (tries == MostGlances) throw std::runtime_error("The tutorial never ended");
    // The remainder walks round the list: with 3 valid moves, tries 0, 1, 2 and 3 pick moves 0, 1,
    // 2 and 0. The list may change between tries, so it is asked for anew each time.
    if (const auto& moves = board.ValidMoves(); !moves.empty()) hands.Touch(Move{moves[tries % moves.size()]});
    test.Frames(FramesPerGlance);
  }
  Enter(Course::Normal);
}

void PlayerBot::Win(Course course, int levels) {
  for (int won = 0; won < levels; ++won) {
    Enter(course);
    WinLevel();
  }
}

void PlayerBot::ComeBackIn(int days) {
  const DateTime morning = DateTime::Today().AddDays(days).AddHours(9);
  test.Stop();
  // Set after Stop, because Detach writes the closed device's time into the same option, and
  // before Launch, which builds the next device from it.
  test.options.clock = morning.Format("yyyy-MM-ddTHH:mm:ss");
  test.Launch();
}

void PlayerBot::GoTo(Goal goal) {
  for (int glances = 0, reached = 0; reached < GlancesToBeSure; ++glances) {
    if (glances == MostGlances) {
      throw std::runtime_error(fmt::format("Lost on {}, with {} in reach", test.State().panels, test.Buttons()));
    }
    test.Frames(FramesPerGlance);
    const bool free = !test.GetService<IUIService>().IsLockInput();
    // One glance with input locked or the goal out of sight starts the count again: seen, seen,
    // not seen, seen, seen, seen returns after the sixth.
    reached = free && HasReached(goal) ? reached + 1 : 0;
    if (!free || reached > 0) continue;
    // A button out of reach is no error here; the next glance looks at the panel again and may
    // choose another.
    if (const std::string button = ButtonTowards(goal); test.CanTap(button)) test.Tap(button);
  }
}

bool PlayerBot::HasReached(Goal goal) const {
  if (!goal) return test.TopPanel() == "UIMain";
  const auto& game = test.GetService<IGameService>();
  return test.TopPanel() == "UIGame" && game.GameStatus() == GameStatus::Playing && CourseOf(game.GameMode()) == goal;
}

std::string PlayerBot::ButtonTowards(Goal goal) const {
  static const std::map<Course, std::string> menuButtons{{Course::Normal, "btnPlay"},
                                                         {Course::Hard, "btnPlayHard"},
                                                         {Course::Daily, "BtnDailyChallenge"},
                                                         {Course::Tour, "BtnTreasureTour"}};
  static const std::map<std::string, std::string> answers{{"UICollectChallengeEntry", "btnStart"},
                                                          {"UICollectChallengeEnd", "btnCollect"},
                                                          {"UILose", "btnRestart"},
                                                          {"UIReview", "cancelBtn"}};
  const std::string panel = test.TopPanel();
  if (answers.contains(panel)) return answers.at(panel);
  if (panel == "UIMain" && goal) return menuButtons.at(*goal);
  if (panel == "UILoginReward" && test.GetService<ILoginRewardService>().AnyClaimable()) return "btnCollect";
  if (panel == "UIDailyChallenge" && goal == Course::Daily) {
    auto& daily = test.GetService<IDailyChallengeService>();
    // A finished date asks for btnPrev, one glance after another, until the date on show is
    // unfinished.
    return daily.IsDayFinished(daily.CurrentDate().Value()) ? "btnPrev" : "BtnDailyPlay";
  }
  if (panel == "UITreasureTourMap" && goal == Course::Tour) return "btnPlay";
  if (panel == "UITreasureTourWin" && goal == Course::Tour) return "btnNext";
  // Panels that do not lead to the goal end up here, including the game of another course and a
  // login reward with nothing left to claim.
  if (test.CanTap("btnClose")) return "btnClose";
  return panel == "UINormalWin" ? "btnNext" : "btnBack";
}

void PlayerBot::WinLevel() {
  const auto& game = test.GetService<IGameService>();
  const auto dealtAgain = [&] { return game.GameStatus() == GameStatus::Playing; };
  // A tour level deals board after board until its goal is met.
  do {
    hands.Win();
    // The status is read anew each time. Playing means that another board was dealt and the loop
    // goes on; a panel other than UIGame means that the level is over.
    if (!test.RunUntil([&] { return dealtAgain() || test.TopPanel() != "UIGame"; })) {
      throw std::runtime_error("No result screen followed the win");
    }
  } while (dealtAgain());
}

}  // namespace radever
