#pragma once

#include <initializer_list>

#include "framework/locator/ICanGetLocator.h"
#include "services/experiments/BaseExperiment.h"

namespace radever {

/// An experiment of this game: it has a tag for the names of its analytics events.
class RadeverBaseExperiment : public BaseExperiment, public virtual ICanGetLocator {
 public:
  virtual std::string_view GetName() const = 0;

  std::string ToString() const override;
  void FromString(std::string_view data) override;

 protected:
  /// Splits the players of those countries (lower-case codes) evenly between `A` and `S`.
  void SplitPlayersOf(std::initializer_list<std::string_view> countries);
};

/// Marks an experiment that also wants the events of each Normal and Hard level.
class ITrackNormalHardLevels {
 public:
  virtual ~ITrackNormalHardLevels() = default;
};

/// Group A plays the classic tile set with larger, plainer faces.
class ExpPattern10600 final : public RadeverBaseExperiment {
 public:
  std::string_view GetName() const override { return "pattern_10600"; }
  ExperimentTargetUser TargetUser() const override { return ExperimentTargetUser::NewUser; }
  void SetGroup() override { SplitPlayersOf({"jp", "jap"}); }
};

/// Group A plays without the undo button.
class ExpUndo10600 final : public RadeverBaseExperiment {
 public:
  std::string_view GetName() const override { return "undo_10600"; }
  ExperimentTargetUser TargetUser() const override { return ExperimentTargetUser::NewUser; }
  void SetGroup() override { SplitPlayersOf({"us", "usa"}); }
};

}  // namespace radever
