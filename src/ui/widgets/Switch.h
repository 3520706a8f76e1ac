#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace radever {

class Button;
class Image;
class Text;

/// An on/off control that a plain button flips.
class Toggle : public Component {
 public:
  bool IsOn() const { return isOn; }
  void OnClick();

  Button* btn = nullptr;

 protected:
  /// An override calls this first.
  void OnCreate() override;
  virtual void OnValueChanged(bool on) = 0;

  bool isOn = false;
};

/// A toggle drawn as a sliding knob. A subclass sets `isOn` when it is created and draws that with `OnSwitch`.
class Switch : public Toggle {
 public:
  void OnSwitch(bool on, bool anim);

  Image* imgOn = nullptr;
  Node* goNode = nullptr;
  Text* txt = nullptr;

 protected:
  /// An override calls this first.
  void OnValueChanged(bool on) override { OnSwitch(on, true); }
  /// How far the knob and the label stand from the centre.
  virtual float OffsetNode() const = 0;
  virtual float OffsetTxt() const = 0;

 private:
  Sequence seq;
};

}  // namespace radever
