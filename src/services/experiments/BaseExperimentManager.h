#pragma once

#include <memory>

#include "framework/OrderedMap.h"
#include "services/experiments/IExperimentService.h"

namespace radever {

class IPrefs;

/// Keeps one experiment of each class, stored under the class's name, and decides once a start who may draw a group.
class BaseExperimentManager : public virtual IExperimentManager {
 public:
  void InitExperimentManager();

  /// Loads the experiment, draws its group if this start is the one for that, and stores it.
  template <class T>
  void RegisterExperiment() {
    Register(std::string{TypeName<T>()}, std::make_unique<T>());
  }

 protected:
  virtual IPrefs& Store() const = 0;

  BaseExperiment* FindExperiment(std::string_view className) const final;
  void SaveExperiment(std::string_view className, const BaseExperiment& experiment) const;

  OrderedMap<std::string, std::unique_ptr<BaseExperiment>> experiments;

 private:
  bool CheckInitialized() const;
  void Register(const std::string& className, std::unique_ptr<BaseExperiment> fresh);
  bool DrawsNow(ExperimentTargetUser target) const;

  bool firstTimeThisVersion = false;
  bool firstTimeLogin = false;
  bool isInitialized = false;
};

}  // namespace radever
