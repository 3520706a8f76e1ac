#pragma once

#include "board/view/Board.h"
#include "events/collect/CollectChallengeCollector.h"
#include "events/tour/goals/TreasureTourGoalCollector.h"
#include "framework/tween/AsyncUtils.h"
#include "ui/panels/IUIManager.h"

namespace radever {

/// Lets a level's last pair, and whatever it collected, finish flying while the input is locked.
inline Task<> WaitForLastAnimations(IUIManager& ui) {
  const auto lock = ui.GetLockInputScope();
  co_await AsyncUtils::WaitForAnimationDone(3, Board::PairAnimId, TreasureTourGoalCollector::FlightId,
                                            CollectChallengeCollector::ShowId);
}

}  // namespace radever
