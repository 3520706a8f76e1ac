#pragma once

#include "engine/scene/Node.h"
#include "engine/toolkit/Pointer.h"

namespace radever {

class Control;

/// Shrinks the button beside it under the finger and lets it spring back.
class SexyBtn final : public Component, public PressHandler {
 public:
  bool Interactable() const;
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;

 private:
  void OnCreate() override;
  void OnEnable() override { GetNode().SetScale(initScale); }
  Task<> Recover();

  Control* btn = nullptr;
  Vec2 initScale{1};
};

}  // namespace radever
