/*
 * Registers the game's experiments and fans each game occasion out to those that the player has
 * joined. Every event method builds its list afresh from the map, so a changed group counts from
 * the next occasion. Level ends go to all joined experiments; starts, deaths and restarts only to
 * those marked as tracking levels.
 */
#include "services/experiments/ExperimentService.h"

#include "framework/prefs/IPrefService.h"
#include "player/messages/MessageCommands.h"
#include "services/experiments/ExperimentExtension.h"

namespace radever {
namespace {

// The marker is no base of RadeverBaseExperiment, so only a run-time cast to the sibling type can
// find it.
bool TracksLevels(const RadeverBaseExperiment& experiment) {
  return dynamic_cast<const ITrackNormalHardLevels*>(&experiment) != nullptr;
}

// Args is deduced from the function pointer alone; the values passed after it convert to those
// parameter types instead of competing in the deduction.
template <class... Args>
void SendTo(const std::vector<const RadeverBaseExperiment*>& experiments,
            void (*send)(const RadeverBaseExperiment&, Args...), std::type_identity_t<Args>... args) {
  for (const auto* experiment : experiments) send(*experiment, args...);
}

}  // namespace

void ExperimentService::Init() {
  // Has to come first: RegisterExperiment does nothing until the manager is initialised.
  InitExperimentManager();
  RegisterExperiment<ExpPattern10600>();
  RegisterExperiment<ExpUndo10600>();
}

IPrefs& ExperimentService::Store() const { return GetService<IPrefService>(); }

// Sets the group directly, without SetGroup, so no draw takes place and no group event is sent. An
// unknown class, or a call before Init, changes nothing and shows no message.
void ExperimentService::ForceGroupOf(std::string_view className, ExperimentGroup group) {
  BaseExperiment* experiment = FindExperiment(className);
  if (!experiment) return;
  experiment->group = group;
  SaveExperiment(className, *experiment);
  SendCommand<CmdPopMsg>("需要重启");
}

// The pointers are borrowed from the map and are meant for immediate use, not for keeping.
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

// A tracking experiment gets two events, the common one without the level and its own with it. For
// group A of undo_10600 the common name is "level_end_exp_undo_10600_A".
void ExperimentService::EndLevel(TrackedEnd tracked, int level, bool win) const {
  for (const auto* experiment : Joined()) {
    ExperimentExtension::OnLevelEnd(*experiment, win);
    if (TracksLevels(*experiment)) tracked(*experiment, level, win);
  }
}

void ExperimentService::OnNormalLevelEnd(int level, bool win) {
  EndLevel(ExperimentExtension::OnNormalLevelEnd, level, win);
}

void ExperimentService::OnHardLevelEnd(int level, bool win) {
  EndLevel(ExperimentExtension::OnHardLevelEnd, level, win);
}

// Daily and special levels carry no level number and send the common event alone.
void ExperimentService::OnDailyLevelEnd(bool win) { SendTo(Joined(), ExperimentExtension::OnLevelEnd, win); }

void ExperimentService::OnSpecialLevelEnd(bool win) { SendTo(Joined(), ExperimentExtension::OnLevelEnd, win); }

void ExperimentService::OnInterAdShow(PanelWhere where) { SendTo(Joined(), ExperimentExtension::OnInterAdShow, where); }

void ExperimentService::OnRewardAdShow(RewardAdWhere where) {
  SendTo(Joined(), ExperimentExtension::OnRewardAdShow, where);
}

void ExperimentService::OnNormalLevelStart(int level) {
  SendTo(Tracking(), ExperimentExtension::OnNormalLevelStart, level);
}

void ExperimentService::OnNormalLevelDead(int level) {
  SendTo(Tracking(), ExperimentExtension::OnNormalLevelDead, level);
}

void ExperimentService::OnNormalLevelRestart(int level) {
  SendTo(Tracking(), ExperimentExtension::OnNormalLevelRestart, level);
}

void ExperimentService::OnHardLevelStart(int level) {
  SendTo(Tracking(), ExperimentExtension::OnHardLevelStart, level);
}

void ExperimentService::OnHardLevelDead(int level) { SendTo(Tracking(), ExperimentExtension::OnHardLevelDead, level); }

void ExperimentService::OnHardLevelRestart(int level) {
  SendTo(Tracking(), ExperimentExtension::OnHardLevelRestart, level);
}

}  // namespace radever
