/*
 * Empties the bar, fades the panel in and then fills the bar; showing ends only when it is full.
 */
#include "ui/shell/UIBeforeOpenAd.h"

#include "engine/toolkit/Image.h"
#include "engine/toolkit/UiTweens.h"
#include "framework/tween/TweenExtension.h"

namespace radever {

Task<> UIBeforeOpenAd::OnAnimationIn() {
  img->SetFillAmount(0);
  co_await FadeUIPanel::OnAnimationIn();
  co_await TweenExtension::WaitForTweenCompletionAsync(tween::Fill(*img, 1, 1));
}

}  // namespace radever
