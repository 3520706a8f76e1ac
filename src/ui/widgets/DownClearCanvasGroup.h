#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "engine/toolkit/Pointer.h"

namespace radever {

class CanvasGroup;

/// Fades its canvas group and some others away while it is pressed, so that the player can look behind them.
class DownClearCanvasGroup final : public Component, public PressHandler {
 public:
  void OnPointerDown(const PointerEvent&) override { hide = true; }
  void OnPointerUp(const PointerEvent&) override { hide = false; }

  std::vector<CanvasGroup*> canvasGroups;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  CanvasGroup* canvasGroup = nullptr;
  bool hide = false;
};

}  // namespace radever
