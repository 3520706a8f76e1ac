/*
 * Turns progress into a width, a horizontal scale or a fill amount. The first two multiply the
 * full size noted in OnCreate, so that has to run before any progress is set. Timed changes are
 * either tweens, which replace the one before, or coroutines that take one step a frame.
 */
#include "ui/widgets/ProgressBars.h"

#include "engine/core/Time.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/UiTweens.h"

namespace radever {

void SimpleProgressBar::OnCreate() {
  maxWidth = bar->Size().x;
  height = bar->Size().y;
}

void SimpleProgressBar::SetProgress(float progress) { bar->SetSize({maxWidth * progress, height}); }

void SimpleProgressBar::ChangeProgress(float progress, float duration) {
  changeSeq.Kill();
  // The tween takes a size delta, so the change in size still wanted is added to the present
  // delta. A bar 200 wide with a delta of -40 that should become 300 wide goes to 300 - 200 - 40 =
  // 60.
  changeSeq = tween::SizeDelta(*bar, Vec2{maxWidth * progress, height} - bar->Size() + bar->SizeDelta(), duration);
}

Task<> SimpleProgressBar::UpdateProgress(float progress, float duration, CancellationToken token) {
  return Advance(progress, duration, std::move(token), [] { return false; });
}

Task<> SimpleProgressBar::UpdateProgressWhile(float progress, float duration, Task<> task, CancellationToken token) {
  const auto ended = [task] { return task.IsDone(); };
  co_await Advance(progress, duration, token, ended);
  // Holds the caller until the task ends if the bar got there first. If the task was first,
  // Advance has already returned and left the bar short of its target.
  co_await WaitUntil(ended, token);
}

Task<> SimpleProgressBar::Advance(float progress, float duration, CancellationToken token,
                                  std::function<bool()> interrupted) {
  const Vec2 start = bar->Size();
  const Vec2 target{maxWidth * progress, start.y};
  // A duration of 0 skips the loop, and with it the division, and the bar goes straight to its
  // target.
  for (float elapsed = 0; elapsed < duration;) {
    elapsed += Time::Delta();
    bar->SetSize(Lerp(start, target, Clamp01(elapsed / duration)));
    co_await NextFrame(token);
    if (interrupted()) co_return;
  }
  bar->SetSize(target);
}

void SpriteProgressBar::OnCreate() { maxScale = bar->Scale().x; }

void SpriteProgressBar::SetProgress(float progress) { bar->SetScale({maxScale * progress, 1}); }

void SpriteProgressBar::ChangeProgress(float progress, float duration) {
  changeSq.Kill();
  changeSq = tween::ScaleX(*bar, maxScale * progress, duration);
}

Tween SpriteProgressBar::ScaleTo(float scale) {
  showSq.Kill();
  // Kept as well as answered, so that the next call to show or hide can stop it.
  return showSq = tween::Scale(GetNode(), scale, 0.2f);
}

void SpriteProgressBar::SetScale(float scale) {
  showSq.Kill();
  GetNode().SetScale(scale);
}

void FillImageProgressBar::OnCreate() {
  content->SetType(Image::Type::Filled);
  content->SetFillOrigin(Image::FillOrigin::Left);
}

void FillImageProgressBar::SetProgress(float progress) { content->SetFillAmount(progress); }

Task<> FillImageProgressBar::UpdateProgress(float progress, float duration) {
  const float start = content->FillAmount();
  for (float elapsed = 0; elapsed < duration;) {
    elapsed += Time::Delta();
    SetProgress(Lerp(start, progress, Clamp01(elapsed / duration)));
    co_await NextFrame();
  }
  SetProgress(progress);
}

}  // namespace radever
