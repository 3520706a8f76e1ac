#pragma once

#include "framework/GameComponent.h"
#include "services/experiments/Experiments.h"
#include "services/experiments/IExperimentService.h"

namespace radever {

/// Hides its node from the players who are to play without undo.
class ExperimentHideUndoComponent final : public GameComponent {
  void OnCreate() override {
    SetActive(GetService<IExperimentService>().GetExperiment<ExpUndo10600>()->group != ExperimentGroup::A);
  }
};

}  // namespace radever
