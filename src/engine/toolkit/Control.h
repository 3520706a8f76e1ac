#pragma once

#include "engine/scene/Component.h"
#include "engine/toolkit/Pointer.h"

namespace radever {

/// Base of what the player operates. Its own rectangle takes presses, with or without a picture, and so does every
/// raycast target below it. It looks the same whether or not it is interactable.
class Control : public Component, public PressHandler, public RaycastTarget {
 public:
  /// Its own flag.
  bool Interactable() const { return interactable; }
  void SetInteractable(bool on) { interactable = on; }
  /// Running and interactable, like every canvas group around it.
  bool Responds() const;

  /// Grows the hit area about its centre to at least this width and height.
  void SetMinHitSize(float size) { minHitSize = size; }
  Rect HitRect() const override;

  void OnPointerClick(const PointerEvent&) final;

 protected:
  /// A click while it responds.
  virtual void OnActivate() {}

 private:
  bool interactable = true;
  float minHitSize = 0;
};

}  // namespace radever
