/*
 * Shrinks the node on a press and, on release, runs a coroutine through ever closer scales back to
 * the resting one. Both handlers first stop the routine under way, so that two never write the
 * scale at once.
 */
#include "ui/widgets/SexyBtn.h"

#include "engine/core/Time.h"
#include "engine/toolkit/Control.h"

namespace radever {
namespace {

constexpr float PressedScale = 0.9f;
constexpr float ReboundScales[]{1.1f, 0.9f, 1};
constexpr float ReboundPhase = 0.1f;

}  // namespace

bool SexyBtn::Interactable() const { return btn->Interactable(); }

void SexyBtn::OnCreate() {
  btn = &GetNode().Require<Control>();
  initScale = GetNode().Scale();
}

void SexyBtn::OnPointerDown(const PointerEvent&) {
  if (!Interactable()) return;
  StopAllRoutines();
  GetNode().SetScale(initScale * PressedScale);
}

void SexyBtn::OnPointerUp(const PointerEvent&) {
  if (!Interactable()) return;
  StopAllRoutines();
  StartRoutine(Recover()).Forget();
}

Task<> SexyBtn::Recover() {
  for (const float target : ReboundScales) {
    for (float elapsed = 0; elapsed < ReboundPhase;) {
      elapsed += Time::Delta();
      // Starts from the present scale, not the phase's first, so the approach quickens; the factor
      // reaches 1 in the last step, which lands on the target.
      GetNode().SetScale(Lerp(GetNode().Scale(), initScale * target, Clamp01(elapsed / ReboundPhase)));
      co_await NextFrame();
    }
  }
  GetNode().SetScale(initScale);
}

}  // namespace radever
