#pragma once

#include <memory>

#include "engine/task/Task.h"
#include "framework/locator/Command.h"

namespace radever {

class IActivityService;
class ITreasureTourService;
class IUIService;

/// Brings the day's events up to date when the main menu appears, and shows the pop-ups that are due, each after the
/// one before has been closed. `CancelEntryMainEvent` stops the latest run; every run ends with `EntryMainEndEvent`.
class CmdHandleEntryMain final : public AbstractCommand<Task<>> {
 public:
  void Init() override;
  Task<> Execute() override;

 private:
  void Cancel();
  Task<> RefreshAndPop(CancellationToken token);
  Task<> PopLoginReward();
  Task<> PopTreasureTourEnd(CancellationToken token);
  Task<> UpdateCollectChallenge(CancellationToken token);
  Task<> PopDailyQuests(CancellationToken token);
  Task<> PopTreasureTourNewPop(CancellationToken token);

  /// Of the latest run, which owns it.
  std::weak_ptr<CancellationSource> cts;

  ServiceRef<IActivityService> activities{this};
  ServiceRef<ITreasureTourService> tour{this};
  ServiceRef<IUIService> ui{this};
};

}  // namespace radever
