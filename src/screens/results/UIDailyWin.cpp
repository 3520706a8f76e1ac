/*
 * Shows a won daily challenge and moves the month's chest bar by one day. Init hands over the date
 * and whether this is the day's first win, and it has to come before the entrance, which reads
 * both. The entrance settles the chest first and then fades in and plays the parts. The back
 * button shows an interstitial and returns to the calendar through the loading screen.
 */
#include "screens/results/UIDailyWin.h"

#include <algorithm>

#include "engine/toolkit/Animator.h"
#include "engine/toolkit/Button.h"
#include "engine/toolkit/CanvasGroup.h"
#include "engine/toolkit/Text.h"
#include "engine/toolkit/UiTweens.h"
#include "events/daily/IDailyChallengeService.h"
#include "player/audio/IAudioService.h"
#include "player/localization/ILocalizationService.h"
#include "player/rewards/ChestAnim.h"
#include "player/rewards/IRwdService.h"
#include "player/rewards/WinChestBar.h"
#include "services/ads/IADService.h"
#include "ui/shell/UIExtension.h"

namespace radever {

class UIDailyChallenge;

namespace {

/// The days of a month that count towards one chest.
struct Stretch {
  ChestType chest;
  int daysBefore;
  int length;
};

/// The stretch to which the month's nth completed day belongs.
Stretch StretchOf(int nthDay, int daysInMonth) {
  // The bounds are inclusive: day 10 completes bronze and day 11 opens silver. Gold takes what is
  // left, so it is 11 days long in a month of 31 and 8 in one of 28.
  if (nthDay <= 10) return {ChestType::Bronze, 0, 10};
  if (nthDay <= 20) return {ChestType::Silver, 10, 10};
  return {ChestType::Gold, 20, daysInMonth - 20};
}

Task<> ShowCalendar(IUIManager& ui) {
  ui.ClearAll();
  return ui.ShowUIAsync<UIDailyChallenge>();
}

}  // namespace

void UIDailyWin::Init(DateTime played, bool firstTime) {
  date = played;
  firstTimeWin = firstTime;
}

void UIDailyWin::OnCreate() {
  WinScreen::OnCreate();
  btnBack->onClick.Add(this, &UIDailyWin::OnBackClick);
}

Task<> UIDailyWin::OnAnimationIn() {
  PrepareEntrance();
  GetService<IAudioService>().PlaySfx(AudioKey::win);
  txtDate->SetText(date.Format("yyyy-M-d"));
  // Runs before the first wait, so a chest that is due is paid even if the screen goes away during
  // the animation. ShowParts also needs the bar to be set up.
  InitChestBar();
  winAnim->Replay();
  co_await tween::Fade(GetCanvasGroup(), 1, FadeInTime).SetEase(Ease::Linear);
  co_await ShowParts();
}

void UIDailyWin::InitChestBar() {
  auto& daily = GetService<IDailyChallengeService>();
  const int finished = daily.GetFinishedDateCount(date);
  const int daysInMonth = daily.DaysInSelectedMonth();
  const Stretch current = StretchOf(finished, daysInMonth);
  // A replay earns nothing, so its bar looks ahead to the next chest, if the month has one.
  const Stretch shown = firstTimeWin ? current : StretchOf(finished + 1, daysInMonth);
  // A first win on day 13 falls in silver: progress is 13 - 10 = 3, with 7 days to go, and the bar
  // moves from 2 to 3. A replay with 13 days done gives the same numbers, but the bar stands still
  // at 3.
  const int progress = finished - shown.daysBefore;
  const int daysToGo = shown.length - progress;

  Rewards rewards;
  // Without the firstTimeWin test, replaying a day of a completed month would pay gold again,
  // since progress is full there too.
  if (firstTimeWin && daysToGo == 0) {
    rewards = {GetService<IRwdService>().GetDailyChestRwd(current.chest)};
    Collect(rewards);
    daily.CollectChest(date, current.chest);
  }

  const auto& loc = GetService<ILocalizationService>();
  winChestBar->Init({
      .desc = daysToGo == 0 ? loc.Get("daily_win_desc_complete") : loc.Get("daily_win_desc", daysToGo),
      .from = firstTimeWin ? std::max(progress - 1, 0) : progress,
      .to = progress,
      .maxProgress = shown.length,
      .chest = giftAnim,
      .rwds = rewards,
  });
  giftAnim->SetGift(current.chest);
}

void UIDailyWin::OnBackClick() {
  GetService<IADService>().ShowInter(PanelWhere::daily_win);
  UIExtension::Loading(UI(), [] { return ShowCalendar(UI()); }, /*showBanner=*/false);
}

}  // namespace radever
