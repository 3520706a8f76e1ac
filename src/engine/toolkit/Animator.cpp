/*
 * Advances the current state's clock by the scaled frame time, poses the nodes for it and then
 * calls the cues that the step passed.
 */
#include "engine/toolkit/Animator.h"

#include <fmt/format.h>

#include "engine/core/Failures.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace radever {

void Animator::SetBool(std::string_view parameter, bool on) {
  const size_t index = std::ranges::find(states, parameter, &State::parameter) - states.begin();
  if (index == states.size()) return Failures::Report(fmt::format("No state of the animator plays on {}", parameter));
  // Setting the flag of the playing state, or clearing that of another, changes nothing.
  if (on != (index == current)) Enter(on ? index : 0);
}

void Animator::Enter(size_t index) {
  current = index;
  time = 0;
  states.at(current).pose(0);
}

void Animator::OnAnimate() {
  const State& state = states.at(current);
  const float from = time, to = time + Time::Delta() * speed;
  // A time equal to the duration still gets one more step: cues at `to` are left out, so one at
  // the very end is called then.
  if (to <= from || from > state.duration) return;

  time = state.loop ? std::fmod(to, state.duration) : to;
  state.pose(std::min(time, state.duration));
  // In a loop of 1 s, a step from 0.9 to 1.1 wraps to about 0.1 and also calls the cues before
  // that.
  const float nextRound = state.loop && to >= state.duration ? time : 0;
  for (const Cue& cue : state.cues) {
    if ((cue.time >= from && cue.time < to) || cue.time < nextRound) cue.call();
  }
}

float Phase(float time, float begin, float end, Ease ease) {
  if (time >= end) return 1;
  return time <= begin ? 0 : Evaluate(ease, (time - begin) / (end - begin));
}

}  // namespace radever
