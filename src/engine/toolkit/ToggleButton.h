#pragma once

#include "engine/core/Signal.h"
#include "engine/toolkit/Control.h"

namespace radever {

/// A control that a click turns on and off.
class ToggleButton : public Control {
 public:
  struct Options {
    bool isOn = false;
    /// One of a set: a click turns it on but never off.
    bool radio = false;
  };

  ToggleButton() = default;
  explicit ToggleButton(Options options) : isOn(options.isOn), radio(options.radio) {}

  bool IsOn() const { return isOn; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  /// Active while it is on; optional.
  Node* mark = nullptr;
  Signal<bool> onValueChanged;

 protected:
  void OnCreate() override { SetIsOnWithoutNotify(isOn); }

 private:
  void OnActivate() override { SetIsOn(radio || !isOn); }

  bool isOn = false;
  bool radio = false;
};

}  // namespace radever
