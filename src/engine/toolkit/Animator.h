#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace radever {

/// Plays one of a few states in game time. A state poses its nodes as a function of the time, so it can be frozen or
/// replayed at any moment. Whenever the animator is enabled it begins its first state.
///
///     root.With<Animator>({.states = {
///         {.duration = 0.8f, .pose = [fan](float t) { fan->SetScale(Phase(t, 0, 0.6f, Ease::OutBack)); }},
///         {.parameter = "Hide", .duration = 0.5f, .pose = [fan](float t) { fan->SetScale(1 - Phase(t, 0, 0.5f)); }},
///     }});
class Animator : public Component {
 public:
  struct Cue {
    float time;
    std::function<void()> call;
  };

  struct State {
    /// The state plays while this flag is set; the first state needs none.
    std::string parameter;
    float duration = 1;
    bool loop = false;
    /// Takes the seconds since the state, or its present round, began.
    std::function<void(float)> pose;
    std::vector<Cue> cues;
  };

  struct Options {
    std::vector<State> states;
  };

  explicit Animator(Options options) : states(std::move(options.states)) {}

  /// The current state from its start.
  void Replay() { Enter(current); }
  /// Setting a flag enters its state; clearing it goes back to the first.
  void SetBool(std::string_view parameter, bool on);
  void SetSpeed(float value) { speed = value; }

 protected:
  void OnEnable() override { Enter(0); }
  void OnAnimate() override;

 private:
  void Enter(size_t index);

  std::vector<State> states;
  size_t current = 0;
  float time = 0;
  float speed = 1;
};

/// For poses: 0 until `begin`, 1 from `end` on, and eased in between.
float Phase(float time, float begin, float end, Ease ease = Ease::OutQuad);

}  // namespace radever
