/*
 * Shows the day's phases as a bar with chests, and plays the step from one phase to the next. The
 * stored phase drives both the fill and the chests: those below it are open, and a tap on one of
 * the others previews its rewards.
 */
#include "player/quests/DailyQuestsBar.h"

#include "engine/toolkit/Button.h"
#include "player/audio/IAudioService.h"
#include "player/quests/IDailyQuestService.h"
#include "player/rewards/ChestAnim.h"
#include "player/rewards/IRwdService.h"
#include "ui/panels/IUIService.h"
#include "ui/shell/UIRwd.h"

namespace radever {
namespace {

Task<> ShowChest(IUIService& ui, UIRwd::Describe describe, Rewards rewards) {
  return ui.ShowUIAsync<UIRwd>([describe = std::move(describe), rewards = std::move(rewards)](UIRwd& panel) {
    panel.Init(describe, /*canDouble=*/false, /*animate=*/false, rewards);
  });
}

}  // namespace

void DailyQuestsBar::OnCreate() {
  SimpleProgressBar::OnCreate();
  for (int i = 0; i < std::ssize(chestBtns); ++i) chestBtns[i]->onClick.Add(this, [this, i] { OnChestClick(i); });
}

void DailyQuestsBar::Set(int running) {
  phase = running;
  SetProgress(Fraction());
  for (int i = 0; i < std::ssize(chests); ++i) i < phase ? chests[i]->ShowOpen() : chests[i]->Init();
}

Task<> DailyQuestsBar::GetRwdsAnim(int next, Rewards rewards) {
  // The new phase is set before the first wait, so the fill aims at it while the old one names the
  // chest. With three chests, going from 1 to 2 fills from 1/3 to 2/3 and opens chest 1.
  const int last = std::exchange(phase, next);
  auto& ui = GetService<IUIService>();
  // Lives in the coroutine's frame, so input stays locked through the waits until the task ends.
  const auto lock = ui.GetLockInputScope();

  ChangeProgress(Fraction(), 0.2f);
  GetService<IAudioService>().PlaySfx(AudioKey::progress_add);
  // Slightly longer than the 0.2 seconds of the fill, so the chest opens after the bar has
  // arrived.
  co_await Delay(210ms);
  co_await chests.at(last)->Play();
  co_await ShowChest(ui, std::bind_front(&IRwdService::CongratsText, &GetService<IRwdService>()), std::move(rewards));
}

void DailyQuestsBar::OnChestClick(int chest) {
  if (chest < phase) return;
  auto& service = GetService<IDailyQuestService>();
  UIRwd::Exhibit(service.DailyQuestsReqText(chest + 1), service.GetRewards(chest));
}

}  // namespace radever
