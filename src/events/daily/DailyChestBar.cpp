/*
 * Shows the selected month's progress and its three chests. UpdateBar reads the counts from the
 * service, stands the chests along the bar, lets the crown fly if there is a win to celebrate, and
 * then grows the bar to its full share. The counts must be read first, because ShareOf divides by
 * the month's length.
 */
#include "events/daily/DailyChestBar.h"

#include "engine/toolkit/Button.h"
#include "engine/toolkit/Text.h"
#include "events/daily/IDailyChallengeService.h"
#include "framework/particles/ParticleSystemExtension.h"
#include "player/audio/IAudioService.h"
#include "player/localization/ILocalizationService.h"
#include "player/particles/IParticleSystemService.h"
#include "player/rewards/IRwdService.h"
#include "ui/panels/IUIService.h"
#include "ui/shell/UIRwd.h"

namespace radever {
namespace {

constexpr float GrowTime = 0.5f;
constexpr float FlightTime = 0.6f;

int DaysFor(ChestType chest, int daysInMonth) {
  return chest == ChestType::Bronze ? 10 : chest == ChestType::Silver ? 20 : daysInMonth;
}

}  // namespace

void DailyChestItem::OnCreate() { btn->onClick.Add(this, &DailyChestItem::OnBtnClick); }

void DailyChestItem::UpdateStatus(int days, bool isCollected) {
  // Kept for the tap, whose message names the number of days.
  req = days;
  txtCount->SetText(std::to_string(req));
  btn->SetInteractable(!isCollected);
  goCollected->SetActive(isCollected);
  goCanOpen->SetActive(!isCollected);
}

void DailyChestItem::OnBtnClick() {
  UIRwd::Exhibit(GetService<ILocalizationService>().Get("rwd_daily_req", req),
                 {GetService<IRwdService>().GetDailyChestRwd(chestType)});
}

Task<> DailyChestBar::UpdateBar(bool playAnim, Vec3 position) {
  auto& daily = GetService<IDailyChallengeService>();
  finishedCount = daily.GetFinishedDateCount(daily.CurrentDate().Value());
  dayOfMonth = daily.DaysInSelectedMonth();
  txtProgress->SetText(fmt::format("{}/{}", finishedCount, dayOfMonth));
  // A growth still running from the last page would otherwise go on changing the bar.
  changeSeq.Kill();
  // Starts one day short, so that the last day is seen to arrive: with 7 of 30 days the bar grows
  // from 6/30 to 7/30.
  SetProgress(ShareOf(std::max(finishedCount - 1, 0)));
  UpdateChests();

  if (playAnim) co_await FlyCrown(position);
  ChangeProgress(ShareOf(finishedCount), GrowTime);
}

void DailyChestBar::UpdateChests() {
  const auto& daily = GetService<IDailyChallengeService>();
  for (DailyChestItem* chest : chestItems) {
    const int days = DaysFor(chest->chestType, dayOfMonth);
    chest->UpdateStatus(days, daily.IsChestCollected(chest->chestType));
    // In a month of 30 days silver stands at 20/30, two thirds along, and gold at the very end.
    const Vec2 place{ShareOf(days), 0.5f};
    chest->GetNode().SetAnchors(place, place);
  }
}

Task<> DailyChestBar::FlyCrown(Vec3 from) {
  using namespace std::chrono_literals;
  // Held until the coroutine ends, so the input stays locked through the delay and the flight.
  const auto lock = GetService<IUIService>().GetLockInputScope();
  co_await Delay(300ms);

  flyCrown->SetActive(true);
  // Grows from nothing at the day's button before it sets off.
  flyCrown->SetScale(0);
  flyCrown->SetPosition(from);
  const Ref<ParticleSystem> trail = &GetService<IParticleSystemService>().CreateParticle("trail_2");
  // Placed before it plays, or it would streak in from the middle of the screen.
  trail->GetNode().SetPosition(from);
  trail->Play();
  // The trail outlives the animation, which takes 0.5 + 0.6 = 1.1 seconds, so its last particles
  // can fade.
  ParticleSystemExtension::DelayDestroy(trail, 2);

  // The trail's move is joined to the crown's, so the two travel together after the crown has
  // grown.
  co_await Sequence{*this}
      .Append(tween::Scale(*flyCrown, 1, 0.5f).SetEase(Ease::OutBack))
      .Append(tween::Move(*flyCrown, crown->Position(), FlightTime))
      .Join(tween::Move(trail->GetNode(), crown->Position(), FlightTime));

  // The trail is destroyed on its own timer, so it may be gone by now.
  if (trail) trail->Stop();
  GetService<IAudioService>().PlaySfx(AudioKey::star_get);
  flyCrown->SetActive(false);
}

}  // namespace radever
