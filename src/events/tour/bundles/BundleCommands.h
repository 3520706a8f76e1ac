#pragma once

#include <memory>

#include "engine/task/Task.h"
#include "framework/locator/Command.h"

namespace radever {

class TreasureTourAssets;

/// Fetches and loads this week's bundle, then fetches next week's and those of the weeks with medals.
/// One run at a time: a send during one ends at once.
class CmdTreasureTourUpdateBundles final : public AbstractCommand<Task<>> {
  Task<> Execute() override;
  Task<> Refresh();
  /// Whether it had to be fetched, and was.
  Task<bool> PreDownload(int week);

  Task<> pending;
};

/// Makes the calendar week's cached bundle the current one. If that is a new week, its map starts at the current level.
class CmdLoadCurrentTreasureTourBundle final : public AbstractCommand<> {
  void Execute() override;
};

/// Decides whether the tour is offline, and answers it.
class CmdUpdateOfflineModeState final : public AbstractCommand<bool> {
  bool Execute() override;
};

/// Any week's assets, or null when its bundle is not on the device.
class CmdGetTreasureTourAssets final : public AbstractCommand<int, std::shared_ptr<TreasureTourAssets>> {
  std::shared_ptr<TreasureTourAssets> Execute(int week) override;
};

}  // namespace radever
