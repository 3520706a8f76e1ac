#pragma once

#include "framework/time/DateTime.h"
#include "ui/panels/AbstractUIPanel.h"

namespace radever {

class Button;
class DailyChallengeCalendar;
class DailyChestBar;
class Text;

/// The Daily Challenge's screen: a year of months to pick a day from, and each month's chests and medal.
class UIDailyChallenge final : public AbstractUIPanel {
 public:
  void OnESCClick() override { OnBack(); }

  Button* btnBack = nullptr;
  Button* btnMedals = nullptr;
  DailyChallengeCalendar* calendar = nullptr;
  DailyChestBar* chestBar = nullptr;

 private:
  void OnCreate() override;
  Task<> OnAnimationIn() override;
  Task<> OnAnimationOut() override { co_return; }

  void OnBack();
  void OnMedals();
};

/// Starts or continues the level of the selected day, and says which of the two it would be.
class BtnDailyPlay final : public GameComponent {
 public:
  /// Static, because the button is gone by the time the game screen is up.
  static void LoadDailyChallenge(const ICanGetLocator& sender, DateTime selectedDate);

  Text* txtBtn = nullptr;

 private:
  void OnCreate() override;
  void UpdateLabel(const DateTime& date);
  void OnBtnClick();
};

}  // namespace radever
