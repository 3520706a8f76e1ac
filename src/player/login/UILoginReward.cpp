/*
 * Runs the calendar panel around one shared selection index: the day cells receive it at creation,
 * the button's tone follows it, and a click claims the day it holds. Opening the panel and
 * finishing a claim both move the selection on through NextSelect.
 */
#include "player/login/UILoginReward.h"

#include "player/login/LoginRewardItem.h"
#include "player/rewards/IRwdService.h"
#include "ui/kit/Buttons.h"
#include "ui/panels/IUIService.h"
#include "ui/shell/UIRwd.h"

namespace radever {

void UILoginReward::OnCreate() {
  PopUIPanel::OnCreate();
  BindableProperty<int>& selection = loginRewardService.SelectIndex();
  selection.RegisterAndInvoke(this, &UILoginReward::OnSelectIndexChanged);
  for (int day = 0; day < std::ssize(items); ++day) items[day]->Init(day, selection);
  btnCollect->onClick.Add(this, &UILoginReward::OnCollectClick);
}

Task<> UILoginReward::OnAnimationIn() {
  loginRewardService.NextSelect();
  return PopUIPanel::OnAnimationIn();
}

void UILoginReward::OnSelectIndexChanged(int day) {
  kit::SetTone(btnCollect->GetNode(), loginRewardService.IsClaimed(day) ? Tone::Grey : Tone::Jade);
}

void UILoginReward::OnCollectClick() {
  // Read once, so that the steps below work on the same day although NextSelect moves the
  // selection at the end.
  const int day = loginRewardService.SelectIndex().Value();
  if (loginRewardService.IsClaimed(day)) return;

  const Rewards& rewards = loginRewardService.Rewards().at(day);
  loginRewardService.Claim(day);
  Collect(rewards);
  const auto congratulate = std::bind_front(&IRwdService::CongratsText, &GetService<IRwdService>());
  // The lambda keeps its own copy of the rewards, so it doesn't lean on the service's list when
  // the panel runs it.
  UI().ShowUI<UIRwd>([congratulate, rewards](UIRwd& shown) {
    shown.Init(congratulate, /*canDouble=*/false, /*animate=*/true, rewards);
  });
  loginRewardService.NextSelect();
}

void BtnLoginReward::OnCreate() {
  GetNode().Require<Button>().onClick.Add(this, [this] { GetService<IUIService>().ShowUI<UILoginReward>(); });
}

}  // namespace radever
