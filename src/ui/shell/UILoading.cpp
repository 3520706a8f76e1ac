/*
 * Runs a transition's task behind the fan. Showing the panel opens the fan and waits out its
 * opening; hiding it runs the task, unloads unused assets, folds the fan and destroys the panel.
 * SetTask has to come first, since both halves read what it stores.
 */
#include "ui/shell/UILoading.h"

#include "engine/render/Renderer.h"
#include "engine/toolkit/Animator.h"
#include "player/audio/IAudioService.h"
#include "services/ads/IADService.h"

namespace radever {

class UIMain;

void UILoading::SetTask(std::function<Task<>()> work, bool bannerAfterwards) {
  task = std::move(work);
  showBanner = bannerAfterwards;
}

void UILoading::FanIn() const { GetService<IAudioService>().PlaySfx(AudioKey::fan_in); }

void UILoading::FanOut() const { GetService<IAudioService>().PlaySfx(AudioKey::fan_out); }

// Nothing about an ad may keep the cover down.
void UILoading::SetBanner(bool show) const {
  Failures::Guard("The banner", [&] { GetService<IADService>().SetBanner(show); });
}

Task<> UILoading::OnAnimationIn() {
  if (!showBanner) SetBanner(false);
  animator->Replay();
  co_await Delay(Seconds{OpenTime});
}

Task<> UILoading::OnAnimationOut() {
  co_await RunTask();
  co_await NextFrame();
  Renderer::Current().UnloadUnusedAssets();
  animator->SetBool(Hide, true);
  co_await Delay(Seconds{FoldTime});
  if (showBanner) SetBanner(true);
  UI().SafeDestroy(this);
}

Task<> UILoading::RunTask() {
  const CancellationToken destroyed{*this};
  try {
    co_await task();
    co_return;
  } catch (...) {
    // If the panel was destroyed while the task ran, this ends the coroutine before it touches a
    // member again.
    destroyed.ThrowIfCancellationRequested();
    Failures::Report("The work behind a transition", std::current_exception());
  }
  // Reached only after a failure. Clearing showBanner keeps OnAnimationOut from bringing the
  // banner back over the main menu.
  if (UI().CurrentUIPanel()) co_return;
  showBanner = false;
  SetBanner(false);
  UI().ShowUI<UIMain>();
}

}  // namespace radever
