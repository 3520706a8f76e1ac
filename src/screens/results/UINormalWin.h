#pragma once

#include "screens/results/WinScreen.h"

namespace radever {

class Button;
class ChestAnim;
class RankActivityRankUpAnim;

/// The result of a Normal or Hard level, shown once the win has been counted. Every fifth win it pays a chest.
class UINormalWin final : public WinScreen {
 public:
  static constexpr int LevelsPerChest = 5;

  /// Takes the pair count of the board that was won.
  void Init(int pairs) { maxPairs = pairs; }

  Button* btnNext = nullptr;
  Node* goScorePercentage = nullptr;
  ChestAnim* chest = nullptr;

 private:
  void OnCreate() override;
  Task<> OnAnimationIn() override;
  Task<> PlayRankUp(RankActivityRankUpAnim* rankUp);
  void ShowPraiseLine();
  void InitChestBar();
  Task<> OnNextClick();

  int maxPairs = 0;
};

}  // namespace radever
