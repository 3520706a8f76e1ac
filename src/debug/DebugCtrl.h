#pragma once

#include <string>

#include "debug/VDebug.h"

namespace radever {

/// The tester's tools. What is typed into them lasts for the run; a level or a board size that the game cannot use is
/// logged and changes nothing.
class DebugCtrl final : public VDebug {
  void OnShow() override;
  void ShowLevelTools();
  void ShowBoardTools();
  void ShowCheats();

  void AddButton(std::string label, int width, Handler<> action);
  /// Text that is no number leaves the value as it was.
  void AddNumber(std::string label, int width, int& value);

  template <class Command>
  void StartLevel(int level);
  /// Wins or loses the running game, once: the console stays pressable while the input is locked.
  template <class Command>
  void EndGame();
  void AutoPlay();
  void DealBoard();
  void SweepSeeds();
  /// Auto play and the sweep share the board, so starting one ends the other.
  CancellationToken BeginTool();
  void AddProps();
  void SetActivityProgress();

  int seed = 0;
  int column = 6;
  int row = 6;
  int maxAttempts = 50;
  int normalLevel = 1;
  int hardLevel = 1;
  int treasureTourLevel = 1;
  std::string posListStr;
  int ccCount = 0;
  CancellationSource cts;
};

}  // namespace radever
