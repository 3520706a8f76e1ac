#pragma once

#include <array>
#include <vector>

#include "engine/core/Signal.h"
#include "framework/time/ITimer.h"

namespace radever {

/// A timer with listeners for each of its events. It ticks at most once an update, and its ticks keep to whole
/// multiples of the interval rather than drift.
class DefaultTimer : public ITimer {
 public:
  /// Gets the timer and its time after the change.
  using Listener = Handler<ITimer&, float>;
  using Events = std::vector<TimerEvent>;

  DefaultTimer() = default;
  DefaultTimer(float timeLimit, float tickInterval) : timeLimit(timeLimit), tickInterval(tickInterval) {}

  TimerState State() const override { return state; }
  void SetState(TimerState value) { state = value; }
  float Time() const override { return time; }
  void SetTime(float value) override { time = value; }
  float TimeLimit() const override { return timeLimit; }
  void SetTimeLimit(float value) override { timeLimit = value; }
  float TimeLeft() const { return timeLimit - time; }
  void SetTickInterval(float value) override { tickInterval = value; }

  void OnRegister() override {}
  void OnUnRegister() override {}
  void Init(float startTime) override;
  void Start(bool clearTime) override;
  /// These two tell their listeners in every state, also when nothing changes.
  void Pause() override;
  void Resume() override;
  void Update() override;
  void ForceTick() override { Raise(TimerEvent::Tick); }

  void AddListener(const Listener& listener, TimerEvent event);
  void AddListener(const Listener& listener, const Events& events);
  /// Also calls the listener at once, one time in all.
  void AddListenerAndInvoke(const Listener& listener, const Events& events);
  void RemoveListener(const Listener& listener, const Events& events);
  void RemoveAllListeners() override { listeners = {}; }

 private:
  using Chain = Signal<ITimer&, float>;

  /// Null for a value that is no event.
  Chain* ChainOf(TimerEvent event);
  void Raise(TimerEvent event) { (*ChainOf(event))(*this, time); }

  TimerState state = TimerState::InitialState;
  float timeLimit = -1;
  float tickInterval = 0.33f;
  float lastTickTime = 0;
  std::array<Chain, static_cast<std::size_t>(TimerEvent::Finish) + 1> listeners;
  float time = 0;
};

}  // namespace radever
