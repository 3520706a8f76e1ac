#pragma once

#include <fmt/format.h>

#include "services/analytics/IAnalyticsService.h"
#include "services/experiments/Experiments.h"

/// The events of an experiment, whose names end in its tag and the player's group.
namespace radever::ExperimentExtension {

/// The group is read when the event is really sent; an experiment lives as long as the analytics service.
inline void Send(const RadeverBaseExperiment& experiment, std::string_view occasion,
                 std::vector<AnalyticsParameter> parameters) {
  const auto name = [&experiment, occasion = std::string{occasion}] {
    return fmt::format("{}_exp_{}_{}", occasion, experiment.GetName(), ToString(experiment.group));
  };
  experiment.GetService<IAnalyticsService>().LogEvent(name, std::move(parameters));
}

inline void OnSetGroup(const RadeverBaseExperiment& experiment) { Send(experiment, "user", {}); }
inline void OnLevelEnd(const RadeverBaseExperiment& experiment, bool win) {
  Send(experiment, "level_end", {{"success", win}});
}

}  // namespace radever::ExperimentExtension
