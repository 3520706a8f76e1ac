/*
 * Eases the scroll position towards a target page, but only while nobody drags and the scroll rect
 * has slowed down. Buttons, toggles and the end of a drag all go through SetTargetIndex, which
 * clamps the page, updates the buttons and raises the signal that the toggles follow.
 */
#include "ui/widgets/PaginatedScrollView.h"

#include "engine/core/Time.h"
#include "engine/toolkit/Button.h"
#include "engine/toolkit/ScrollRect.h"
#include "engine/toolkit/ToggleButton.h"

namespace radever {
namespace {

constexpr float SnapBelowSpeed = 20;
constexpr float SnapRate = 10;
// Near enough to stop, so that a resting pager does not keep the screen redrawing.
constexpr float Arrived = 1e-5f;

}  // namespace

void PaginatedScrollView::OnCreate() {
  scrollRect = &GetNode().Require<ScrollRect>();
  if (btnLeft) btnLeft->onClick.Add(this, [this] { SetTargetIndex(targetIndex - 1); });
  if (btnRight) btnRight->onClick.Add(this, [this] { SetTargetIndex(targetIndex + 1); });
  for (int page = 0; ToggleButton * toggle : toggles) {
    toggle->onValueChanged.Add(this, [this, page](bool on) {
      if (on) SetTargetIndex(page);
    });
    // Set without notifying, or showing a page would set the target again from within its own
    // signal.
    OnIndexChanged.Add(toggle, [toggle, page](int shown) { toggle->SetIsOnWithoutNotify(shown == page); });
    ++page;
  }
}

// Empty content would give -1, an upper bound below the lower one, which std::clamp does not
// allow.
int PaginatedScrollView::LastPage() const { return std::max(scrollRect->content->ChildCount() - 1, 0); }

void PaginatedScrollView::SetTargetIndex(int index) {
  targetIndex = std::clamp(index, 0, LastPage());
  if (btnLeft) btnLeft->SetInteractable(targetIndex > 0);
  if (btnRight) btnRight->SetInteractable(targetIndex < LastPage());
  OnIndexChanged(targetIndex);
}

void PaginatedScrollView::OnEndDrag(const PointerEvent&) {
  isDragging = false;
  // With four pages, a position of 0.6 gives 0.6 * 3 = 1.8 and so page 2.
  SetTargetIndex(RoundToInt(scrollRect->NormalizedPosition().x * LastPage()));
}

void PaginatedScrollView::OnUpdate() {
  if (isDragging || glm::length(scrollRect->Velocity()) >= SnapBelowSpeed) return;
  const float position = scrollRect->NormalizedPosition().x;
  const float target = LastPage() > 0 ? static_cast<float>(targetIndex) / LastPage() : 0;
  if (std::abs(target - position) < Arrived) return;
  scrollRect->SetNormalizedPosition(AxisX, Lerp(position, target, Clamp01(SnapRate * Time::Delta())));
}

}  // namespace radever
