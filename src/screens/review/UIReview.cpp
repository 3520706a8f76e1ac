/*
 * Runs the rating prompt. Opening it asks the store for review info in the background while the
 * stars play a short show with the choice locked. Five stars then mark the prompt as done and
 * launch the store's flow, with the store page as the fallback; fewer stars uncover the feedback
 * button and leave the mark unset. The info passes from RequestReview to LaunchReviewCo through
 * playReviewInfo.
 */
#include "screens/review/UIReview.h"

#include "engine/Engine.h"
#include "engine/toolkit/Button.h"
#include "engine/toolkit/CanvasGroup.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "engine/toolkit/UiTweens.h"
#include "framework/device/PlatformUtils.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Window.h"
#include "player/localization/ILocalizationService.h"
#include "screens/review/EmotionAnime.h"
#include "services/ads/IADService.h"

namespace radever {
namespace {

using platform::Reviews;

constexpr std::string_view ReviewedKey = "HasRating";

/// Turns a call to the store into a task.
Task<Reviews::Answer> AskStore(const std::function<void(Reviews&, std::function<void(Reviews::Answer)>)>& call) {
  const TaskCompletionSource<Reviews::Answer> reply;
  // The callback holds its own copy of the source, so it can still complete the task when the
  // store answers after this function has returned.
  call(CurrentDevice().Reviews(), [reply](Reviews::Answer answer) { reply.TrySetResult(std::move(answer)); });
  return reply.GetTask();
}

/// False when the store's flow failed.
Task<bool> LaunchFlow(Reviews::Info info) {
  const auto answer = co_await AskStore([&](Reviews& store, auto done) { store.Launch(info, done); });
  if (!answer.error.empty()) Log::Info("launchFlowOperation Error: {}", answer.error);
  // The check takes the value of a co_return for one that is thrown away.
  co_return answer.error.empty();  // NOLINT(bugprone-standalone-empty)
}

void OpenStorePage() {
  platform::Device& device = CurrentDevice();
  device.Window().OpenUrl(device.Setting("storePagePrefix") + device.Setting("appIdentifier"));
}

}  // namespace

bool UIReview::Reviewed() { return CurrentDevice().Preferences().GetInt(ReviewedKey, 0) == 1; }
void UIReview::SetReviewed(bool reviewed) { CurrentDevice().Preferences().SetInt(ReviewedKey, reviewed ? 1 : 0); }

void UIReview::OnCreate() {
  PopUIPanel::OnCreate();
  // The counter gives each button its place in the row, so starBtns must run from one star to
  // five.
  for (int i = 0; Button * button : starBtns) button->onClick.Add(CreateStarBtnListener(i++));
  feedBackBtn->onClick.Add(this, &UIReview::OnFeedbackClick);
  cancelBtn->onClick.Add(this, [this] { OnBackClick(); });
}

Task<> UIReview::OnAnimationIn() {
  // Asked for now, so that the info is likely to be there by the time five stars are chosen. If it
  // is not, LaunchReviewCo opens the store page.
  StartRoutine(RequestReview()).Forget();
  // No interstitial is to follow the prompt at once.
  GetService<IADService>().ResetTimer();
  // Stays locked until PlayStarAnim ends, so a press cannot light stars that the show would then
  // switch off.
  LetChoose(false);
  OfferFeedback(false);
  for (Image* star : starImgs) star->SetEnabled(false);
  StartRoutine(PlayStarAnim()).Forget();
  emotionAnime->PlayEmotionAnime();
  return PopUIPanel::OnAnimationIn();
}

Task<> UIReview::OnAnimationOut() {
  emotionAnime->StopEmotionAnime();
  return PopUIPanel::OnAnimationOut();
}

// The delays are matched by hand to the tweens, which are not awaited. With five stars the pop-in
// takes 5 × 0.15 = 0.75 s, the swell 0.15 + 0.3 + 0.15 = 0.6 s and the fade 0.2 s. A change to a
// tween or to the number of stars needs the delay after it changed too.
Task<> UIReview::PlayStarAnim() {
  co_await RealDelay(300ms);
  for (Image* star : starImgs) {
    // Fades run on the image and scalings on its node, so each has to be killed by itself.
    tween::Kill(star);
    tween::Kill(star->GetNode());
    star->SetEnabled(true);
    star->SetColor({});
    star->GetNode().SetScale(0);
  }
  co_await RealDelay(100ms);

  const Sequence popIn{*this};
  popIn.SetUnscaledTime();
  for (Image* star : starImgs) {
    Node& node = star->GetNode();
    popIn.AppendInterval(0.05f).Append(tween::Scale(node, 1.3f, 0.05f)).Append(tween::Scale(node, 1.f, 0.05f));
  }
  co_await RealDelay(750ms);

  for (Image* star : starImgs) {
    Node& node = star->GetNode();
    Sequence{node}
        .Append(tween::Scale(node, 0.9f, 0.15f))
        .Append(tween::Scale(node, 1.1f, 0.3f))
        .Append(tween::Scale(node, 1.f, 0.15f));
  }
  co_await RealDelay(600ms);

  for (Image* star : starImgs) tween::Fade(*star, 0, 0.2f);
  co_await RealDelay(200ms);

  for (Image* star : starImgs) {
    // A fade with a frame still to go would leave the star invisible when it is chosen.
    tween::Kill(star);
    star->SetColor({});
    star->SetEnabled(false);
  }
  LetChoose(true);
}

Handler<> UIReview::CreateStarBtnListener(int i) {
  // Button 0 stands for one star, hence the added 1.
  return {this, [this, stars = i + 1] { UpdateUI(stars); }};
}

void UIReview::LetChoose(bool allowed) {
  cancelBtn->SetInteractable(allowed);
  starsCanvasGroup->SetInteractable(allowed);
}

void UIReview::UpdateUI(int stars) {
  // With 3 stars, indexes 0 to 2 are lit and 3 and 4 go dark, so a lower choice also takes back a
  // higher one.
  for (int index = 0; Image * star : starImgs) star->SetEnabled(index++ < stars);
  if (stars < MaxStars) return OfferFeedback(true);
  StartRoutine(LaunchReviewCo()).Forget();
}

// Switches between the two states of the dialog: without the offer the cancel button reads as "not
// now", and with it as "cancel" beside the feedback button.
void UIReview::OfferFeedback(bool offered) {
  divideImage->SetEnabled(offered);
  txtCancel->SetText(GetService<ILocalizationService>().Get(offered ? "cancel" : "not_now"));
  feedBackBtn->SetActive(offered);
}

void UIReview::OnFeedbackClick() {
  PlatformUtils::Feedback(CurrentDevice().Setting("supportEmail"), "Feedback", "");
  UI().Back();
}

Task<> UIReview::RequestReview() {
  // Cleared first, so that a failed request leaves no info from an earlier opening behind.
  playReviewInfo.reset();
  const auto answer = co_await AskStore(&Reviews::Request);
  if (!answer.error.empty()) co_return Log::Info("requestFlowOperation Error: {}", answer.error);
  playReviewInfo = answer.info;
}

Task<> UIReview::LaunchReviewCo() {
  // A second launch would also go back a second time, out of the panel below.
  starsCanvasGroup->SetInteractable(false);
  // Set before the flow starts, so the mark stays whether the flow succeeds, fails or gives way to
  // the store page.
  SetReviewed(true);
  // Taken out of the field, so that one piece of info serves one launch at most.
  const auto info = std::exchange(playReviewInfo, std::nullopt);
  // Without info the flow is skipped and the page opens at once; with info it opens only if the
  // flow reports an error.
  if (!info || !co_await LaunchFlow(*info)) OpenStorePage();
  // The cancel button stays live during the flow, so the panel may have been left by now, and
  // going back again would close the one below.
  if (CanInteract()) UI().Back();
}

}  // namespace radever
