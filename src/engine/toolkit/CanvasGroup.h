#pragma once

#include "engine/render/DrawGroup.h"

namespace radever {

/// Fades everything on and below its node, and decides whether it stops the pointer and answers to it.
class CanvasGroup : public DrawGroup {
 public:
  struct Options {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };

  CanvasGroup() = default;
  explicit CanvasGroup(Options options)
      : DrawGroup({.alpha = options.alpha}),
        interactable(options.interactable),
        blocksRaycasts(options.blocksRaycasts) {}

  /// While off, the controls still catch presses but do nothing.
  bool Interactable() const { return interactable; }
  void SetInteractable(bool on) { interactable = on; }
  /// While off, presses pass through. Alpha has no say in this.
  bool BlocksRaycasts() const { return blocksRaycasts; }
  void SetBlocksRaycasts(bool on) { blocksRaycasts = on; }

 private:
  bool interactable = true;
  bool blocksRaycasts = true;
};

}  // namespace radever
