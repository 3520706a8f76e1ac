#include "screens/menu/ActiveComponent.h"

#include <algorithm>

#include "board/levels/INormalLevelService.h"
#include "player/login/ILoginRewardService.h"
#include "screens/guide/IGuideService.h"

namespace radever {

void ActiveComponent::OnCreate() {
  if (GetNode().Get<ActiveGroup>()) return;
  Init();
  IsActive().RegisterAndInvoke(this, [this](bool active) { SetActive(active); });
}

void LevelActiveComponent::OnCreate() {
  GetService<INormalLevelService>().FinishedTotalLevel().RegisterAndInvoke(this, &LevelActiveComponent::OnLevelChange);
  ActiveComponent::OnCreate();
}

BindableProperty<bool>& FirstRunActiveComponent::SetIsActive() {
  return GetService<IGuideService>().GuideFirstRunDone();
}

BindableProperty<bool>& LoginRewardsAllClaimedActiveComponent::SetIsActive() {
  return GetService<ILoginRewardService>().MainBtnCanShow();
}

void ActiveGroup::OnCreate() {
  activeComponents = GetNode().GetAllInChildren<ActiveComponent>();
  for (ActiveComponent* member : activeComponents) {
    member->Init();
    member->IsActive().Register(this, &ActiveGroup::OnActiveChanged);
  }
  OnActiveChanged();
}

void ActiveGroup::OnActiveChanged() {
  SetActive(std::ranges::all_of(activeComponents, [](ActiveComponent* member) { return member->IsActive().Value(); }));
}

}  // namespace radever
