/*
 * Adds the frame time while running, and tells the listeners of each event. The state changes
 * before the event is raised, so a listener sees the new one. In an update that reaches the limit,
 * the tick comes before the finish.
 */
#include "framework/time/DefaultTimer.h"

#include <cmath>

#include "engine/core/Time.h"

namespace radever {

void DefaultTimer::Init(float startTime) {
  state = TimerState::InitialState;
  // The start time lasts only if Start is then called without clearing.
  time = lastTickTime = startTime;
  Raise(TimerEvent::Init);
}

void DefaultTimer::Start(bool clearTime) {
  if (clearTime) time = 0;
  state = TimerState::Running;
  // Puts the first tick a whole interval after the start.
  lastTickTime = time;
  Raise(TimerEvent::Start);
}

void DefaultTimer::Pause() {
  if (state == TimerState::Running) state = TimerState::Paused;
  Raise(TimerEvent::Pause);
}

void DefaultTimer::Resume() {
  if (state == TimerState::Paused) state = TimerState::Running;
  Raise(TimerEvent::Resume);
}

void DefaultTimer::Update() {
  if (state != TimerState::Running) return;
  time += radever::Time::Delta();
  if (tickInterval == 0 || time - lastTickTime >= tickInterval) {
    // With an interval of 0.5, a tick at 1.2 is noted as 1.0, so the next is due at 1.5. Intervals
    // missed in a long frame give one tick.
    lastTickTime = tickInterval == 0 ? time : time - std::fmod(time, tickInterval);
    Raise(TimerEvent::Tick);
  }
  if (timeLimit > 0 && time >= timeLimit) {
    state = TimerState::Finished;
    Raise(TimerEvent::Finish);
  }
}

void DefaultTimer::AddListener(const Listener& listener, TimerEvent event) {
  if (Chain* const chain = ChainOf(event)) chain->Add(listener);
}

void DefaultTimer::AddListener(const Listener& listener, const Events& events) {
  for (const TimerEvent event : events) AddListener(listener, event);
}

void DefaultTimer::AddListenerAndInvoke(const Listener& listener, const Events& events) {
  AddListener(listener, events);
  listener(*this, time);
}

void DefaultTimer::RemoveListener(const Listener& listener, const Events& events) {
  for (const TimerEvent event : events) {
    if (Chain* const chain = ChainOf(event)) chain->Remove(listener);
  }
}

DefaultTimer::Chain* DefaultTimer::ChainOf(TimerEvent event) {
  // A negative value becomes a huge index, so one comparison rejects both ends.
  const auto index = static_cast<std::size_t>(event);
  return index < listeners.size() ? &listeners[index] : nullptr;
}

}  // namespace radever
