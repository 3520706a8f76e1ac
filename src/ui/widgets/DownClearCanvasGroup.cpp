/*
 * Eases one alpha towards 0 while pressed and towards 1 otherwise, and copies it from the node's
 * own group to the listed ones.
 */
#include "ui/widgets/DownClearCanvasGroup.h"

#include "engine/core/Time.h"
#include "engine/toolkit/CanvasGroup.h"

namespace radever {

void DownClearCanvasGroup::OnCreate() { canvasGroup = &GetNode().Require<CanvasGroup>(); }

void DownClearCanvasGroup::OnUpdate() {
  const float alpha = Lerp(canvasGroup->Alpha(), hide ? 0.f : 1.f, Clamp01(Time::Delta() * 10));
  canvasGroup->SetAlpha(alpha);
  for (CanvasGroup* group : canvasGroups) group->SetAlpha(alpha);
}

}  // namespace radever
