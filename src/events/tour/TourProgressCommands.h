#pragma once

#include "framework/locator/Command.h"
#include "framework/time/DateTime.h"
#include "player/rewards/IReward.h"

namespace radever {

/// Where a finished level stands between two reward nodes: as positions in the week, or offline as tour levels.
struct TreasureTourWinRwdInfo {
  int progress = 0;
  int next = 0;
  int previous = 0;
  Rewards rewards;  ///< Those of the next node.
};

class CmdGetTreasureTourWinRwdInfo final : public AbstractCommand<int, TreasureTourWinRwdInfo> {
  TreasureTourWinRwdInfo Execute(int finished) override;
};

/// The time left in the loaded week; negative once the calendar has moved on without it.
class CmdGetWeekRemained final : public AbstractCommand<DateTime, TimeSpan> {
  TimeSpan Execute(DateTime now) override;
};

}  // namespace radever
