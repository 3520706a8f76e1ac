#pragma once

#include <string>

#include "events/tour/TourProgressCommands.h"
#include "screens/results/WinScreen.h"

namespace radever {

class Button;
class ChestAnim;
class ITreasureTourService;
class MedalChestAnim;
class Text;
class TreasureTourWinTargetBox;

/// The result of a tour level, with the way to the next chest or medal. It pays one that has been reached as it opens.
class UITreasureTourWin final : public WinScreen {
 public:
  /// Call it from the show's `onInit`, once the tour's level has moved on.
  void Init(int level);

  Button* btnNext = nullptr;
  Button* btnBack = nullptr;
  Text* txtDesc = nullptr;
  ChestAnim* normalChestAnim = nullptr;
  MedalChestAnim* medalChestAnim = nullptr;
  TreasureTourWinTargetBox* treasureTourWinTargetBox = nullptr;

 private:
  void OnCreate() override;
  Task<> OnAnimationIn() override;

  void PayAndSetUpBar();
  Task<> OnNextClick();
  void OnBackClick();
  /// With a toast, unless the key is empty.
  void LeaveForMap(std::string messageKey);

  ServiceRef<ITreasureTourService> tour{this};
  int finishedLevel = 0;
  TreasureTourWinRwdInfo rwdInfo;
};

}  // namespace radever
