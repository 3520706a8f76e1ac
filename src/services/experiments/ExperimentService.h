#pragma once

#include <vector>

#include "services/analytics/IAnalyticsManager.h"
#include "services/experiments/BaseExperimentManager.h"

namespace radever {

class RadeverBaseExperiment;

/// This build's experiments, stored with the preferences.
class ExperimentService final : public AbstractService, public BaseExperimentManager, public IExperimentService {
 public:
  void Init() override;

  // "pt" marks the events of Normal levels and "ds" those of Hard ones.
  void OnNormalLevelStart(int level) override { TrackLevel("pt_level_start", level); }
  void OnNormalLevelEnd(int level, bool win) override { EndLevel("pt_level_end", level, win); }
  void OnNormalLevelDead(int level) override { TrackLevel("pt_level_dead", level); }
  void OnNormalLevelRestart(int level) override { TrackLevel("pt_level_restart", level); }
  void OnHardLevelStart(int level) override { TrackLevel("ds_level_start", level); }
  void OnHardLevelEnd(int level, bool win) override { EndLevel("ds_level_end", level, win); }
  void OnHardLevelDead(int level) override { TrackLevel("ds_level_dead", level); }
  void OnHardLevelRestart(int level) override { TrackLevel("ds_level_restart", level); }
  void OnDailyLevelEnd(bool win) override;
  void OnSpecialLevelEnd(bool win) override { OnDailyLevelEnd(win); }
  void OnInterAdShow(PanelWhere where) override { SendToAll("inter_show", {"where", where}); }
  void OnRewardAdShow(RewardAdWhere where) override { SendToAll("reward_show", {"where", where}); }

 private:
  IPrefs& Store() const override;
  void ForceGroupOf(std::string_view className, ExperimentGroup group) override;

  /// Those in which the player has a group.
  std::vector<const RadeverBaseExperiment*> Joined() const;
  void SendToAll(std::string_view occasion, const AnalyticsParameter& parameter) const;
  void TrackLevel(std::string_view occasion, int level) const;
  void EndLevel(std::string_view occasion, int level, bool win) const;
};

}  // namespace radever
