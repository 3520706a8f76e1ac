#include "screens/menu/UIHow2Play.h"

#include "engine/toolkit/Animator.h"
#include "engine/toolkit/Button.h"
#include "ui/widgets/PaginatedScrollView.h"

namespace radever {

void UIHow2Play::OnCreate() {
  PopUIPanel::OnCreate();
  scrollView->OnIndexChanged.Add(this, &UIHow2Play::OnIndexChanged);
}

Task<> UIHow2Play::OnAnimationIn() {
  scrollView->SetTargetIndex(0);
  return PopUIPanel::OnAnimationIn();
}

void UIHow2Play::OnIndexChanged(int index) {
  const bool first = index == 0;
  const bool last = index + 1 == std::ssize(scrollView->toggles);
  scrollView->btnLeft->SetActive(!first);
  scrollView->btnRight->GetNode().SetAnchoredPosition({first ? 0 : ButtonPlace.x, ButtonPlace.y});
  scrollView->btnRight->SetActive(!last);
  moreBtnBacks.front()->SetActive(last);

  if (first) {
    animator0->Replay();
    animator1->Replay();
  } else if (index == 1) {
    animator2->Replay();
  }
}

}  // namespace radever
