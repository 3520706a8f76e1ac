#pragma once

#include "engine/core/Signal.h"
#include "engine/toolkit/Axis.h"
#include "engine/toolkit/Control.h"

namespace radever {

/// A handle in a track. Its value runs from 0 at the left or bottom to 1, like a scroll rect's normalized position.
class Scrollbar : public Control, public DragHandler {
 public:
  struct Options {
    Axis axis = AxisY;
  };

  Scrollbar() = default;
  explicit Scrollbar(Options options) : axis(options.axis) {}

  float Value() const { return value; }
  /// Moves the handle without notifying; `share` is the part of the track that it covers.
  void Show(float newValue, float share);

  float DragThreshold() const override { return 0; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  /// Slides within its parent.
  Node* handle = nullptr;
  Signal<float> onValueChanged;

 private:
  float AlongTrack(const PointerEvent& event) const;

  Axis axis = AxisY;
  float value = 0;
  float handleShare = 1;
  float heldAt = 0;
};

}  // namespace radever
