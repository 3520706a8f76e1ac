#pragma once

#include "framework/time/DateTime.h"
#include "screens/results/WinScreen.h"

namespace radever {

class Button;
class DailyChallengeGiftAnim;
class Text;

/// The result of a Daily Challenge, shown once its day has been marked. It pays the month's chests: at 10 days, at 20
/// and at all of them, each to the first win of the day that reaches it.
class UIDailyWin final : public WinScreen {
 public:
  void Init(DateTime played, bool firstTime);

  Button* btnBack = nullptr;
  Text* txtDate = nullptr;
  DailyChallengeGiftAnim* giftAnim = nullptr;

 private:
  void OnCreate() override;
  Task<> OnAnimationIn() override;
  void InitChestBar();
  void OnBackClick();

  DateTime date;
  bool firstTimeWin = false;
};

}  // namespace radever
