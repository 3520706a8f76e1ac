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

std::vector<const RadeverBaseExperiment*> ExperimentService::Tracking() const {
  auto tracking = Joined();
  std::erase_if(tracking, [](const auto* experiment) { return !TracksLevels(*experiment); });
  return tracking;
}

void ExperimentService::OnNormalLevelEnd(int level, bool win) {
  for (const auto* experiment : Joined()) {
    ExperimentExtension::OnLevelEnd(*experiment, win);
    if (TracksLevels(*experiment)) ExperimentExtension::OnNormalLevelEnd(*experiment, level, win);
  }
}

void ExperimentService::OnHardLevelEnd(int level, bool win) {
  for (const auto* experiment : Joined()) {
    ExperimentExtension::OnLevelEnd(*experiment, win);
    if (TracksLevels(*experiment)) ExperimentExtension::OnHardLevelEnd(*experiment, level, win);
  }
}

void ExperimentService::OnDailyLevelEnd(bool win) {
  for (const auto* experiment : Joined()) ExperimentExtension::OnLevelEnd(*experiment, win);
}

void ExperimentService::OnSpecialLevelEnd(bool win) {
  for (const auto* experiment : Joined()) ExperimentExtension::OnLevelEnd(*experiment, win);
}

void ExperimentService::OnInterAdShow(PanelWhere where) {
  for (const auto* experiment : Joined()) ExperimentExtension::OnInterAdShow(*experiment, where);
}

void ExperimentService::OnRewardAdShow(RewardAdWhere where) {
  for (const auto* experiment : Joined()) ExperimentExtension::OnRewardAdShow(*experiment, where);
}

void ExperimentService::OnNormalLevelStart(int level) {
  for (const auto* experiment : Tracking()) ExperimentExtension::OnNormalLevelStart(*experiment, level);
}

void ExperimentService::OnNormalLevelDead(int level) {
  for (const auto* experiment : Tracking()) ExperimentExtension::OnNormalLevelDead(*experiment, level);
}

void ExperimentService::OnNormalLevelRestart(int level) {
  for (const auto* experiment : Tracking()) ExperimentExtension::OnNormalLevelRestart(*experiment, level);
}

void ExperimentService::OnHardLevelStart(int level) {
  for (const auto* experiment : Tracking()) ExperimentExtension::OnHardLevelStart(*experiment, level);
}

void ExperimentService::OnHardLevelDead(int level) {
  for (const auto* experiment : Tracking()) ExperimentExtension::OnHardLevelDead(*experiment, level);
}

void ExperimentService::OnHardLevelRestart(int level) {
  for (const auto* experiment : Tracking()) ExperimentExtension::OnHardLevelRestart(*experiment, level);
}

}  // namespace radever
