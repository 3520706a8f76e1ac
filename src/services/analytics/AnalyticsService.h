/*
 * Joins the queueing sender of AnalyticsManager with the interface that the game calls for each
 * occasion. Both bases derive virtually from IAnalyticsManager, so they share one such base, and
 * the manager's LogEvent also serves a Send made through the interface.
 */
#pragma once

#include <optional>

#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/IAnalyticsService.h"

namespace radever {

class IExperimentService;

/// Names the events and their parameters, and passes some occasions on to the experiments.
class AnalyticsService final : public AbstractService, public AnalyticsManager, public IAnalyticsService {
 public:
  // Starts the dependency check; until that succeeds, events are only queued.
  void Init() override;

  void OnPropUse(PropName propName, GameMode gameMode) override;
  // Call it once for each ad shown, since every call restarts the measured interval.
  void OnInterAdShow(PanelWhere where) override;
  void OnRewardAdShow(RewardAdWhere where) override;
  void OnOpenAdShow() override;

  void OnGuideStart() override;
  void OnGuideStep(int step) override;
  void OnGuideError(int step, int errorType) override;

  void OnNormalLevelStart(int level) override;
  void OnNormalLevelEnd(int level, bool win, float time, int step, int tileLeft) override;
  void OnNormalLevelRestart(int level, PanelWhere where) override;
  void OnNormalLevelError(int level) override;
  void OnNormalLevelHalfGame(int level) override;
  void OnNormalLevelDead(int level) override;

  void OnHardLevelStart(int level) override;
  void OnHardLevelEnd(int level, bool win, float time, int step, int tileLeft) override;
  void OnHardLevelRestart(int level, PanelWhere where) override;
  void OnHardLevelError(int level) override;
  void OnHardLevelHalfGame(int level) override;
  void OnHardLevelDead(int level) override;

  void OnDailyLevelStart(DateTime date) override;
  void OnDailyLevelEnd(DateTime date, bool win) override;
  void OnDailyLevelRestart(DateTime date, PanelWhere where) override;
  void OnDailyLevelDead(DateTime date) override;

  void OnSpecialLevelStart(int level) override;
  void OnSpecialLevelEnd(int level, bool win) override;
  void OnSpecialLevelRestart(int level, PanelWhere where) override;
  void OnSpecialLevelDead(int level) override;

 private:
  // Serves "prop_use", whose caller gives the mode but not the level.
  std::string GetLevelName(GameMode mode) const;
  /// Starts and restarts wait two frames, so that they follow the end of the level before.
  Task<> SendLater(std::string name, std::vector<AnalyticsParameter> parameters);

  // Hears of interstitial and rewarded ads and of Normal and Hard starts, restarts, ends and
  // deaths, but of Daily and Special levels only the ends.
  ServiceRef<IExperimentService> experimentService{this};
  /// Real seconds since the start.
  std::optional<double> lastInterShow;
};

}  // namespace radever
