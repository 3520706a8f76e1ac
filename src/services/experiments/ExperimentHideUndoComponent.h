#pragma once

#include "framework/GameComponent.h"
#include "services/experiments/Experiments.h"
#include "services/experiments/IExperimentService.h"

namespace radever {

/// Hides its node from the players who are to play without undo.
class ExperimentHideUndoComponent final : public GameComponent {
  void OnCreate() override {
    const auto* experiment = GetService<IExperimentService>().GetExperiment<ExpUndo10600>();
    SetActive(!experiment || experiment->group != ExperimentGroup::A);
  }
};

}  // namespace radever
