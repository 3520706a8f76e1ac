/*
 * Swings the pendant on the quests button while the button is enabled, and opens the quests panel
 * on a click unless the level lock holds.
 */
#include "player/quests/BtnQuests.h"

#include "engine/toolkit/Button.h"
#include "engine/tween/Tween.h"
#include "screens/menu/LevelLockComponent.h"
#include "ui/panels/IUIService.h"

namespace radever {

class UIDailyQuests;

void BtnQuests::OnCreate() { GetNode().Require<Button>().onClick.Add(this, &BtnQuests::OnClick); }

void BtnQuests::OnEnable() {
  // Each swing runs between 0 and 10 degrees, so it has to start from 0 again.
  yuPei->SetRotation(0);
  tween::Rotate(*yuPei, 10, 1).SetEase(Ease::InOutQuad).SetLoops(Forever, Loop::Yoyo).SetId(this);
}

void BtnQuests::OnDisable() { tween::Kill(this, /*complete=*/true); }

void BtnQuests::OnClick() {
  if (!GetNode().Require<LevelLockComponent>().Locked()) GetService<IUIService>().ShowUI<UIDailyQuests>();
}

}  // namespace radever
