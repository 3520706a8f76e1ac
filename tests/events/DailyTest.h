#pragma once

#include "events/daily/IDailyChallengeService.h"
#include "support/GameTest.h"

namespace radever {

inline void PrintTo(const DateTime& date, std::ostream* out) { *out << date.Format("yyyy-MM-dd HH:mm"); }

/// The game on a chosen morning, with ways to give it a history of Daily wins.
class DailyTest : public GameTest {
 protected:
  void StartOn(DateTime today) {
    options.clock = today.Format("yyyy-MM-dd") + "T09:00:00";
    Start();
  }

  IDailyChallengeService& Daily() { return GetService<IDailyChallengeService>(); }

  /// From that date up to a day of its month.
  void Win(DateTime from, int lastDay) {
    for (int day = from.Day(); day <= lastDay; ++day) Daily().CompleteDate({from.Year(), from.Month(), day});
  }

  void EarnMedal(int year, int month) {
    Win({year, month, 1}, DateTime::DaysInMonth(year, month));
    Daily().CollectChest({year, month, 1}, ChestType::Gold);
  }

  Rect AreaOf(std::string_view button) {
    const auto buttons = State().buttons;
    return buttons.at(std::ranges::find(buttons, button, &GameState::Button::name) - buttons.begin()).area;
  }
};

}  // namespace radever
