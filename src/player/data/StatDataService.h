/*
 * Owns the counters that Init ties to the preference store and lends them out by reference, so a
 * caller's assignment lands in these fields.
 */
#pragma once

#include "player/data/IStatDataService.h"

namespace radever {

/// Keeps the statistics in the preference store and counts the days played.
class StatDataService : public AbstractService, public IStatDataService {
 public:
  static constexpr auto TotalGameKey = "TotalGame";
  static constexpr auto TotalWinKey = "TotalWin";
  static constexpr auto WinStreakKey = "WinStreak";
  static constexpr auto LoginDaysKey = "LoginDays";
  static constexpr auto TotalWinLifeTimeKey = "TotalWinLifeTime";

  void Init() override;
  // Must run after Init and once per launch: IsFirstRunToday stays true for the whole run, so a
  // second call would count the day twice.
  void Start() override;

  BindableProperty<int>& TotalGame() override { return totalGame; }
  BindableProperty<int>& TotalWin() override { return totalWin; }
  BindableProperty<int>& WinStreak() override { return winStreak; }
  BindableProperty<int>& LoginDays() override { return loginDays; }
  BindableProperty<int>& TotalWinLifeTime() override { return totalWinLifeTime; }
  // Computed from totalWin and totalGame at each call, so it needs no key of its own.
  float WinRate() const override;

 private:
  BindableProperty<int> totalGame;
  BindableProperty<int> totalWin;
  BindableProperty<int> winStreak;
  BindableProperty<int> loginDays;
  BindableProperty<int> totalWinLifeTime;
};

}  // namespace radever
