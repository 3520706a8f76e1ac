/*
 * Works out once per run whether this is the player's first start, or the first on this version,
 * and uses that to decide which registered experiments draw a group. Initialisation must come
 * before registration, lookup and saving, which otherwise log an error and do nothing.
 */
#include "services/experiments/BaseExperimentManager.h"

#include "engine/Engine.h"
#include "framework/prefs/IPrefs.h"
#include "platform/Log.h"
#include "services/analytics/IAnalyticsManager.h"

namespace radever {
namespace {
constexpr std::string_view VersionKey = "ExperimentVersion";
constexpr std::string_view FirstTimeLoginKey = "ExperimentFirstTimeLogin";
}  // namespace

void BaseExperimentManager::InitExperimentManager() {
  // The early return matters: a second pass would read back the values written below and turn both
  // flags false before the experiments had drawn.
  if (std::exchange(isInitialized, true)) return Log::Warning("ExperimentManager 已经初始化过了");

  const std::string version = CurrentDevice().Version();
  firstTimeThisVersion = Store().GetString(VersionKey) != version;
  firstTimeLogin = Store().GetInt(FirstTimeLoginKey) == 0;
  Log::Info(std::string_view{firstTimeLogin ? "新玩家" : firstTimeThisVersion ? "新版本老玩家" : "不触发分组"});

  // Written only after both flags are taken, since these writes change what the reads above
  // return.
  Store().SetInt(FirstTimeLoginKey, 1);
  Store().SetString(VersionKey, version);
  Store().Save();
}

bool BaseExperimentManager::CheckInitialized() const {
  if (!isInitialized) Log::Error("ExperimentManager 未初始化，请先调用 InitExperimentManager()");
  return isInitialized;
}

void BaseExperimentManager::Register(const std::string& className, std::unique_ptr<BaseExperiment> loaded) {
  // Registering a name again destroys the former object, and with it the target of pointers handed
  // out earlier.
  BaseExperiment& experiment = *(experiments[className] = std::move(loaded));
  if (DrawsNow(experiment.TargetUser())) experiment.SetGroup();

  Log::Info("{}\n{}\n是否为实验目标：{}\n分组：{}", className, experiment.ToString(),
            TrueOrFalse(experiment.group != ExperimentGroup::None), ToString(experiment.group));
  SaveExperiment(className, experiment);
}

bool BaseExperimentManager::DrawsNow(ExperimentTargetUser target) const {
  if (target == ExperimentTargetUser::NewUser) return firstTimeLogin;
  // A new player also meets this version for the first time, so first logins are excluded
  // explicitly.
  return target == ExperimentTargetUser::OldUser && !firstTimeLogin && firstTimeThisVersion;
}

BaseExperiment* BaseExperimentManager::FindExperiment(std::string_view className) const {
  if (!CheckInitialized()) return nullptr;
  const auto found = experiments.find(std::string{className});
  return found != experiments.end() ? found->second.get() : nullptr;
}

void BaseExperimentManager::SaveExperiment(std::string_view className, const BaseExperiment& experiment) const {
  if (!CheckInitialized()) return;
  Store().SetString(className, experiment.ToString());
  Store().Save();
}

}  // namespace radever
