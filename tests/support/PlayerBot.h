#pragma once

#include <optional>
#include <string>

#include "support/TouchPlayer.h"

namespace radever {

/// Finds its way through the whole game with touches alone: it collects what pop-ups offer, joins the challenges and
/// wins levels. It goes on from any screen of a launched game. Each of these throws, which ends the test, when the
/// game does not let it get there.
class PlayerBot {
 public:
  enum class Course { Normal, Hard, Daily, Tour };

  explicit PlayerBot(GameTest& test) : test(test), hands(test) {}

  /// Follows the tutorial of a fresh profile, and returns on the first level.
  void FinishTutorial();
  /// Returns on the main menu, with all its pop-ups closed.
  void GoToMenu() { GoTo(std::nullopt); }
  /// Returns on the course's next level, or its saved game. For Daily that is the latest day not yet won.
  void Enter(Course course) { GoTo(course); }
  /// Enters and wins that many levels, and returns as the last result screen opens.
  void Win(Course course, int levels = 1);
  /// Closes the game and launches it that many days later, at nine in the morning.
  void ComeBackIn(int days);

 private:
  using Goal = std::optional<Course>;  ///< None is the menu.

  void GoTo(Goal goal);
  bool HasReached(Goal goal) const;
  std::string ButtonTowards(Goal goal) const;
  void WinLevel();

  GameTest& test;
  TouchPlayer hands;
};

}  // namespace radever
