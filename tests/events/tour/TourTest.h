#pragma once

#include <gmock/gmock.h>

#include <thread>

#include "events/tour/ITreasureTourAssetService.h"
#include "events/tour/ITreasureTourService.h"
#include "events/tour/bundles/BundleCommands.h"
#include "support/GameTest.h"
#include "ui/panels/IUIService.h"

namespace radever {

class UITreasureTourMap;

/// A player for whom the tour is unlocked, on the Monday of week 113.
class TourTest : public GameTest {
 protected:
  static constexpr int ThisWeek = 113;

  ITreasureTourService& Tour() const { return GetService<ITreasureTourService>(); }
  const TreasureTourAssets* Week() const {
    return GetService<ITreasureTourAssetService>().CurrentAssets().Value().get();
  }
  IUIService& UI() const { return GetService<IUIService>(); }

  void PresetPlayer(int tourLevel = 1) {
    Store().SetInt("CurrentNormalLevel", 25);
    Store().SetInt("TreasureTourCurrentLevel", tourLevel);
  }

  /// Downloads take real time, so the frames are spaced out.
  void RefreshBundles() {
    const Task<> refresh = SendCommand<CmdTreasureTourUpdateBundles>();
    for (; !refresh.IsDone(); Frames()) std::this_thread::sleep_for(2ms);
  }

  /// With the packed week loaded and its map beginning at that level.
  void StartInWeek(int tourLevel = 1) {
    PresetPlayer(tourLevel);
    Start();
    RefreshBundles();
  }

  void OpenMap() {
    UI().ClearAll();
    UI().ShowUI<UITreasureTourMap>();
    AwaitPanel("UITreasureTourMap");
    Frames(2);
  }

  void PlayFromMap() {
    OpenMap();
    Tap("btnPlay");
    AwaitPanel("UIGame");
  }
};

}  // namespace radever
