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

  void OnNormalLevelStart(int level) override;
  void OnNormalLevelEnd(int level, bool win) override;
  void OnNormalLevelDead(int level) override;
  void OnNormalLevelRestart(int level) override;
  void OnHardLevelStart(int level) override;
  void OnHardLevelEnd(int level, bool win) override;
  void OnHardLevelDead(int level) override;
  void OnHardLevelRestart(int level) override;
  void OnDailyLevelEnd(bool win) override;
  void OnSpecialLevelEnd(bool win) override;
  void OnInterAdShow(PanelWhere where) override;
  void OnRewardAdShow(RewardAdWhere where) override;

  /// Like `GetExperiment`, without a complaint before the experiments are loaded.
  template <class T>
  T* TryGetExperiment() const {
    const auto found = experiments.find(std::string{TypeName<T>()});
    return found != experiments.end() ? static_cast<T*>(found->second.get()) : nullptr;
  }

 private:
  IPrefs& Store() const override;
  void ForceGroupOf(std::string_view className, ExperimentGroup group) override;

  /// Those in which the player has a group, in the order of their registration.
  std::vector<const RadeverBaseExperiment*> Joined() const;
  /// Those of them that follow each Normal and Hard level.
  std::vector<const RadeverBaseExperiment*> Tracking() const;
  /// The end of any level for all of them, and of this one for those that follow each.
  using TrackedEnd = void (*)(const RadeverBaseExperiment&, int level, bool win);
  void EndLevel(TrackedEnd tracked, int level, bool win) const;
};

}  // namespace radever
