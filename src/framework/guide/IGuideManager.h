#pragma once

#include <memory>
#include <string>

#include "engine/task/Task.h"

namespace radever {

/// The overlay that a guide speaks through, and that runs its routines.
class IGuidePage : public virtual Tracked {
 public:
  virtual void Clear() = 0;
  virtual void RunRoutine(Task<> routine) = 0;
  virtual void StopRoutines() = 0;
};

/// A script that leads the player. Stopped or played to its end, it is finished exactly once.
class IGuide : public virtual Tracked {
 public:
  /// The preference key that records its start.
  virtual std::string Key() const = 0;
  virtual Task<> Start() = 0;
  virtual void OnFinished() = 0;
  /// Comes before `OnFinished`.
  virtual void OnStopped() = 0;
  virtual void SetPage(IGuidePage& page) = 0;
};

/// Runs one guide at a time.
class IGuideManager {
 public:
  virtual ~IGuideManager() = default;

  /// Null before the first guide.
  virtual IGuidePage* Page() const = 0;
  virtual void StartGuide(std::shared_ptr<IGuide> guide) = 0;
  /// Harmless when none runs.
  virtual void StopGuide() = 0;
};

}  // namespace radever
