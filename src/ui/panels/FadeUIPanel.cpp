/*
 * Fades a panel through its canvas group, from a reset alpha of 0 up to 1, and back to 0.
 */
#include "ui/panels/FadeUIPanel.h"

#include "engine/toolkit/CanvasGroup.h"
#include "ui/panels/TaskAnimationExtension.h"

namespace radever {

Task<> FadeUIPanel::OnAnimationIn() {
  GetCanvasGroup().SetAlpha(0);
  return TaskAnimationExtension::Fade(GetCanvasGroup(), 1, FadeTime);
}

Task<> FadeUIPanel::OnAnimationOut() { return TaskAnimationExtension::Fade(GetCanvasGroup(), 0, FadeTime); }

}  // namespace radever
