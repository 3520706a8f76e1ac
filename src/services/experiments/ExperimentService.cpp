#include "services/experiments/ExperimentService.h"

#include "framework/prefs/IPrefService.h"
#include "player/messages/MessageCommands.h"
#include "services/experiments/ExperimentExtension.h"

namespace radever {
namespace {

bool TracksLevels(const RadeverBaseExperiment& experiment) {
  return dynamic_cast<const ITrackNormalHardLevels*>(&experiment) != nullptr;
}

}  // namespace

void ExperimentService::Init() {
  InitExperimentManager();
  RegisterExperiment<ExpPattern10600>();
  RegisterExperiment<ExpUndo10600>();
}

IPrefs& ExperimentService::Store() const { return GetService<IPrefService>(); }

void ExperimentService::ForceGroupOf(std::string_view className, ExperimentGroup group) {
  BaseExperiment* experiment = FindExperiment(className);
  if (!experiment) return;
  experiment->group = group;
  SaveExperiment(className, *experiment);
  SendCommand<CmdPopMsg>("需要重启");
}

std::vector<const RadeverBaseExperiment*> ExperimentService::Joined() const {
  std::vector<const RadeverBaseExperiment*> joined;
  for (const auto& [name, experiment] : experiments) {
    const auto* tagged = dynamic_cast<const RadeverBaseExperiment*>(experiment.get());
    if (tagged && tagged->group != ExperimentGroup::None) joined.push_back(tagged);
  }
  return joined;
}

void ExperimentService::SendToAll(std::string_view occasion, const AnalyticsParameter& parameter) const {
  for (const auto* experiment : Joined()) ExperimentExtension::Send(*experiment, occasion, {parameter});
}

void ExperimentService::OnDailyLevelEnd(bool win) {
  for (const auto* experiment : Joined()) ExperimentExtension::OnLevelEnd(*experiment, win);
}

void ExperimentService::TrackLevel(std::string_view occasion, int level) const {
  for (const auto* experiment : Joined()) {
    if (TracksLevels(*experiment)) ExperimentExtension::Send(*experiment, occasion, {{"level_name", level}});
  }
}

void ExperimentService::EndLevel(std::string_view occasion, int level, bool win) const {
  for (const auto* experiment : Joined()) {
    ExperimentExtension::OnLevelEnd(*experiment, win);
    if (TracksLevels(*experiment))
      ExperimentExtension::Send(*experiment, occasion, {{"success", win}, {"level_name", level}});
  }
}

}  // namespace radever
