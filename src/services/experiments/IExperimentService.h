#pragma once

#include "framework/TypeName.h"
#include "framework/locator/IService.h"
#include "services/ads/AdPlacements.h"
#include "services/experiments/BaseExperiment.h"

namespace radever {

class IExperimentManager {
 public:
  virtual ~IExperimentManager() = default;

  /// Null before the experiments are loaded, and for a class that is not registered.
  template <class T>
  T* GetExperiment() const {
    return static_cast<T*>(FindExperiment(TypeName<T>()));
  }

 protected:
  virtual BaseExperiment* FindExperiment(std::string_view className) const = 0;
};

/// The game's experiments. Each occasion becomes a tagged event for every experiment that the player is in.
class IExperimentService : public virtual IExperimentManager, public virtual IService {
 public:
  virtual void OnNormalLevelStart(int level) = 0;
  virtual void OnNormalLevelEnd(int level, bool win) = 0;
  virtual void OnNormalLevelDead(int level) = 0;
  virtual void OnNormalLevelRestart(int level) = 0;
  virtual void OnHardLevelStart(int level) = 0;
  virtual void OnHardLevelEnd(int level, bool win) = 0;
  virtual void OnHardLevelDead(int level) = 0;
  virtual void OnHardLevelRestart(int level) = 0;
  virtual void OnDailyLevelEnd(bool win) = 0;
  virtual void OnSpecialLevelEnd(bool win) = 0;
  virtual void OnInterAdShow(PanelWhere where) = 0;
  virtual void OnRewardAdShow(RewardAdWhere where) = 0;

  /// For testers: stores the group and asks for a restart.
  template <class T>
  void ForceSetGroup(ExperimentGroup group) {
    ForceGroupOf(TypeName<T>(), group);
  }

 protected:
  virtual void ForceGroupOf(std::string_view className, ExperimentGroup group) = 0;
};

}  // namespace radever
