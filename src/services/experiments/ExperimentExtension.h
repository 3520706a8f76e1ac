#pragma once

#include <fmt/format.h>

#include "services/analytics/IAnalyticsService.h"
#include "services/experiments/Experiments.h"

/// The events of an experiment. Each name is a format of the experiment's tag ({0}) and the player's group ({1}).
namespace radever::ExperimentExtension {

/// The group is read when the event is really sent; an experiment lives as long as the analytics service.
inline void Send(const RadeverBaseExperiment& experiment, std::string_view format,
                 std::vector<AnalyticsParameter> parameters) {
  const auto name = [&experiment, format] {
    return fmt::format(fmt::runtime(format), experiment.GetName(), ToString(experiment.group));
  };
  experiment.GetService<IAnalyticsService>().LogEvent(name, std::move(parameters));
}

inline void OnSetGroup(const RadeverBaseExperiment& experiment) { Send(experiment, "user_exp_{0}_{1}", {}); }

inline void OnLevelEnd(const RadeverBaseExperiment& experiment, bool win) {
  Send(experiment, "level_end_exp_{0}_{1}", {{"success", win}});
}

inline void OnInterAdShow(const RadeverBaseExperiment& experiment, PanelWhere where) {
  Send(experiment, "inter_show_exp_{0}_{1}", {{"where", where}});
}

inline void OnRewardAdShow(const RadeverBaseExperiment& experiment, RewardAdWhere where) {
  Send(experiment, "reward_show_exp_{0}_{1}", {{"where", where}});
}

// "pt" marks the events of Normal levels and "ds" those of Hard ones.

inline void OnNormalLevelStart(const RadeverBaseExperiment& experiment, int level) {
  Send(experiment, "pt_level_start_exp_{0}_{1}", {{"level_name", level}});
}

inline void OnNormalLevelEnd(const RadeverBaseExperiment& experiment, int level, bool win) {
  Send(experiment, "pt_level_end_exp_{0}_{1}", {{"success", win}, {"level_name", level}});
}

inline void OnNormalLevelDead(const RadeverBaseExperiment& experiment, int level) {
  Send(experiment, "pt_level_dead_exp_{0}_{1}", {{"level_name", level}});
}

inline void OnNormalLevelRestart(const RadeverBaseExperiment& experiment, int level) {
  Send(experiment, "pt_level_restart_exp_{0}_{1}", {{"level_name", level}});
}

inline void OnHardLevelStart(const RadeverBaseExperiment& experiment, int level) {
  Send(experiment, "ds_level_start_exp_{0}_{1}", {{"level_name", level}});
}

inline void OnHardLevelEnd(const RadeverBaseExperiment& experiment, int level, bool win) {
  Send(experiment, "ds_level_end_exp_{0}_{1}", {{"success", win}, {"level_name", level}});
}

inline void OnHardLevelDead(const RadeverBaseExperiment& experiment, int level) {
  Send(experiment, "ds_level_dead_exp_{0}_{1}", {{"level_name", level}});
}

inline void OnHardLevelRestart(const RadeverBaseExperiment& experiment, int level) {
  Send(experiment, "ds_level_restart_exp_{0}_{1}", {{"level_name", level}});
}

}  // namespace radever::ExperimentExtension
