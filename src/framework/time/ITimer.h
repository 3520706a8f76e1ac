#pragma once

#include "engine/core/Tracked.h"

namespace radever {

enum class TimerState { InitialState, Running, Paused, Finished };
enum class TimerEvent { Init, Start, Pause, Resume, Tick, Finish };

/// A stopwatch in seconds of game time, which counts only while somebody calls Update every frame.
class ITimer : public virtual Tracked {
 public:
  virtual TimerState State() const = 0;
  virtual void OnRegister() = 0;
  virtual void OnUnRegister() = 0;
  /// Runs it, from whatever state.
  virtual void Start(bool clearTime) = 0;
  /// Stops it at that time, in its initial state.
  virtual void Init(float time) = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  virtual float Time() const = 0;
  virtual void SetTime(float time) = 0;
  /// A limit that is not above 0 never finishes the timer.
  virtual float TimeLimit() const = 0;
  virtual void SetTimeLimit(float timeLimit) = 0;
  /// 0 ticks on every update.
  virtual void SetTickInterval(float tickInterval) = 0;
  virtual void RemoveAllListeners() = 0;
  virtual void Update() = 0;
  virtual void ForceTick() = 0;
};

}  // namespace radever
