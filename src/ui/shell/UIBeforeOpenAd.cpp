#include "ui/shell/UIBeforeOpenAd.h"

#include "engine/toolkit/Image.h"
#include "engine/tween/Tween.h"

namespace radever {

Task<> UIBeforeOpenAd::OnAnimationIn() {
  img->SetFillAmount(0);
  co_await FadeUIPanel::OnAnimationIn();
  co_await tween::Value(*this, 0.f, 1.f, 1, [this](float amount) { img->SetFillAmount(amount); });
}

}  // namespace radever
