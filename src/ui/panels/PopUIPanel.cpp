/*
 * Animates a dialog together with its dimmer and sends every way of closing it through
 * OnBackClick. Creation wires the back buttons and leaves dialog and dimmer transparent; the back
 * key reaches the same handler only while a back button is active. The scale and both fades run in
 * parallel over one Duration, so they end together.
 */
#include "ui/panels/PopUIPanel.h"

#include <algorithm>

#include "engine/toolkit/Button.h"
#include "engine/toolkit/CanvasGroup.h"
#include "ui/panels/TaskAnimationExtension.h"

namespace radever {
namespace {

using TaskAnimationExtension::Fade;
using TaskAnimationExtension::Scale;

constexpr Vec2 Shrunk{0.1f, 0.1f};

bool IsShown(const Button* button) { return button && button->GetNode().IsActive(); }

}  // namespace

void PopUIPanel::OnCreate() {
  AbstractUIPanel::OnCreate();
  if (btnBack) btnBack->onClick.Add(this, &PopUIPanel::OnBackClick);
  for (Button* button : moreBtnBacks) button->onClick.Add(this, &PopUIPanel::OnBackClick);
  cgBlocker->SetAlpha(0);
  cgBlocker->SetBlocksRaycasts(true);
  GetCanvasGroup().SetAlpha(0);
}

void PopUIPanel::OnESCClick() {
  if (IsShown(btnBack) || std::ranges::any_of(moreBtnBacks, IsShown)) OnBackClick();
}

void PopUIPanel::OnBackClick() { UI().Back(); }

// Scale and alphas are reset here, since a panel kept for its next show may still be in any state
// its last animation left.
Task<> PopUIPanel::OnAnimationIn() {
  panel->SetScale(Shrunk);
  cgBlocker->SetAlpha(0);
  GetCanvasGroup().SetAlpha(0);
  return WhenAll(Fade(GetCanvasGroup(), 1, Duration), Scale(*panel, {1, 1}, Duration, AnimEase::OutBack),
                 Fade(*cgBlocker, 1, Duration));
}

Task<> PopUIPanel::OnAnimationOut() {
  return WhenAll(Fade(GetCanvasGroup(), 0, Duration, AnimEase::InBack),
                 Scale(*panel, Shrunk, Duration, AnimEase::InBack), Fade(*cgBlocker, 0, Duration));
}

}  // namespace radever
