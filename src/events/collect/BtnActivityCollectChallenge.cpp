/*
 * Shows the main menu's challenge button, refreshed at start and again on EntryMainEndEvent. Each
 * refresh looks the activity up anew and hands it to the countdown and the rank badge. A click
 * uses the activity kept from that refresh, checked against the present time, and opens a panel or
 * sends a message.
 */
#include "events/collect/BtnActivityCollectChallenge.h"

#include "engine/toolkit/Button.h"
#include "engine/toolkit/Text.h"
#include "events/collect/CollectChallengeActivity.h"
#include "events/collect/CollectPopUps.h"
#include "events/collect/CollectWidgets.h"
#include "events/collect/ICollectChallengeService.h"
#include "events/collect/UICollectChallenge.h"
#include "player/localization/ILocalizationService.h"
#include "player/messages/MessageCommands.h"
#include "screens/flow/FlowEvents.h"
#include "screens/menu/LevelLockComponent.h"
#include "ui/kit/Kit.h"
#include "ui/panels/IUIService.h"

namespace radever {

void BtnActivityCollectChallenge::OnCreate() {
  GetNode().Require<Button>().onClick.Add(this, &BtnActivityCollectChallenge::OnClick);
  RegisterEvent<EntryMainEndEvent>(this, &BtnActivityCollectChallenge::Refresh);
}

void BtnActivityCollectChallenge::Refresh() {
  activity = GetService<ICollectChallengeService>().TryGetCurrentCollectChallengeActivity();
  // Told of a null activity too, so that the countdown does not go on following the one before.
  countdown->Follow(activity);
  if (!activity) return;
  rankBadge->SetActive(activity->participated);
  txtRank->SetText("#" + std::to_string(activity->ToNewRank(activity->playerScore)));
}

void BtnActivityCollectChallenge::OnClick() {
  if (GetNode().Require<LevelLockComponent>().Locked()) return;
  auto& ui = GetService<IUIService>();
  const DateTime now = DateTime::Now();
  // The pointer is copied into the lambda, which then needs nothing of this component when it is
  // called. It is passed on only in the branches that have found it not null.
  const auto setActivity = [activity = activity](auto& panel) { panel.SetActivity(*activity); };
  // A prize still due opens the ranking even when the player no longer takes part.
  if (activity && (activity->IsParticipating(now) || activity->canTryCollect)) {
    ui.ShowThenClosePrev<UICollectChallenge>(setActivity);
  } else if (activity && activity->IsInActivityTime(now)) {
    ui.ShowUI<UICollectChallengeEntry>(setActivity);
  } else {
    SendCommand<CmdPopMsg>(GetService<ILocalizationService>().Get("cc_not_ready"));
  }
}

Draft BtnActivityCollectChallengeLayout() {
  const Draft disc = kit::Disc("BtnActivityCollectChallenge", {.icon = "icon_trophy", .size = 180});
  auto& button = disc.Add<BtnActivityCollectChallenge>();
  button.countdown = &disc.Add<ActivityCountdown>(ActivityCountdown::AtEnd::Finished);
  return disc.Children({
      kit::Caption().Bind(button.countdown->txtTimer),
      kit::Badge().Size(108, 68).Inactive().Bind(button.rankBadge).Bind(button.txtRank),
  });
}

}  // namespace radever
