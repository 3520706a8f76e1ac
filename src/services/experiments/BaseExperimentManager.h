#pragma once

#include <memory>

#include "framework/OrderedMap.h"
#include "framework/prefs/IPrefs.h"
#include "services/experiments/IExperimentService.h"

namespace radever {

/// Keeps one experiment of each class, stored under the class's name, and decides once a start who may draw a group.
class BaseExperimentManager : public virtual IExperimentManager {
 public:
  void InitExperimentManager();

  /// Loads the experiment, draws its group if this start is the one for that, and stores it.
  template <class T>
  void RegisterExperiment() {
    if (CheckInitialized()) Register(std::string{TypeName<T>()}, LoadExperiment<T>());
  }

 protected:
  virtual IPrefs& Store() const = 0;

  BaseExperiment* FindExperiment(std::string_view className) const final;
  /// The stored record, or one outside the experiment when there is none or it cannot be read.
  template <class T>
  std::unique_ptr<T> LoadExperiment() const {
    auto experiment = std::make_unique<T>();
    experiment->FromString(Store().GetString(TypeName<T>()));
    return experiment;
  }
  void SaveExperiment(std::string_view className, const BaseExperiment& experiment) const;

  OrderedMap<std::string, std::unique_ptr<BaseExperiment>> experiments;

 private:
  /// Complains unless it is.
  bool CheckInitialized() const;
  void Register(const std::string& className, std::unique_ptr<BaseExperiment> loaded);
  bool DrawsNow(ExperimentTargetUser target) const;

  bool firstTimeThisVersion = false;
  bool firstTimeLogin = false;
  bool isInitialized = false;
};

}  // namespace radever
