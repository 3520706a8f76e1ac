/*
 * Raises onClick from the hook that Control calls once Responds() has agreed, so a click on a
 * button that is switched off reaches no listener.
 */
#pragma once

#include "engine/core/Signal.h"
#include "engine/toolkit/Control.h"

namespace radever {

/// A control that reports clicks: `button->onClick.Add(this, &UILose::OnRestartClick)`.
class Button : public Control {
 public:
  struct Options {
    bool interactable = true;
    float minHitSize = 0;
  };

  Button() = default;
  explicit Button(Options options) {
    SetInteractable(options.interactable);
    SetMinHitSize(options.minHitSize);
  }

  Signal<> onClick;

 private:
  void OnActivate() override { onClick(); }
};

}  // namespace radever
