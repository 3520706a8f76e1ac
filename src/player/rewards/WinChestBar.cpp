/*
 * Moves a result screen's bar by one step and, when that fills it, opens the chest and shows the
 * rewards. Init must come before OnShow, as it stores the step and puts the bar at its starting
 * point.
 */
#include "player/rewards/WinChestBar.h"

#include <fmt/core.h>

#include "engine/toolkit/Text.h"
#include "player/audio/IAudioService.h"
#include "player/rewards/ChestAnim.h"
#include "player/rewards/IRwdService.h"
#include "ui/panels/IUIService.h"
#include "ui/shell/UIRwd.h"

namespace radever {

void WinChestBar::Init(Step next) {
  step = std::move(next);
  txtDesc->SetText(step.desc);
  SetProgress(FractionAt(step.from));
  ShowProgressText(step.from);
  step.chest->Init();
}

Task<> WinChestBar::OnShow() {
  // Without progress nothing plays, even if the bar is already full.
  if (step.from == step.to) co_return;

  auto& ui = GetService<IUIService>();
  {
    // Input is locked only within this block. It must be free again before the wait below, or the
    // player could not close the pop-up.
    const auto lock = ui.GetLockInputScope();
    ChangeProgress(FractionAt(step.to), 0.2f);
    ShowProgressText(step.to);
    GetService<IAudioService>().PlaySfx(AudioKey::progress_add);
    if (step.to < step.maxProgress || step.rwds.empty()) co_return;

    // Slightly longer than the bar's 0.2 seconds, so the chest opens on a full bar.
    co_await Delay(210ms);
    co_await step.chest->Play();
    co_await ShowRewards();
  }
  co_await ui.WaitUntilUIHideEnd<UIRwd>();
}

float WinChestBar::FractionAt(int progress) const {
  // A maximum of 0 counts as full, which avoids dividing by zero.
  return step.maxProgress > 0 ? Clamp01(static_cast<float>(progress) / static_cast<float>(step.maxProgress)) : 1;
}

void WinChestBar::ShowProgressText(int progress) {
  txtProgress->SetText(fmt::format("{}/{}", progress + step.offsetForText, step.maxProgress + step.offsetForText));
}

Task<> WinChestBar::ShowRewards() const {
  const auto describe = std::bind_front(&IRwdService::CongratsText, &GetService<IRwdService>());
  return GetService<IUIService>().ShowUIAsync<UIRwd>([describe, step = step](UIRwd& popUp) {
    popUp.Init(describe, step.canDouble, /*animate=*/true, step.rwds);
    if (step.canDouble) popUp.SetDoubleAdWhere(step.doubleAdWhere);
  });
}

}  // namespace radever
