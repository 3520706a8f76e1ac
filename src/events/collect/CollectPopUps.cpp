/*
 * Drives three pop-ups: the invitation, the rules and the payout. Each is filled by a setter when
 * it is shown, and the buttons of the first and the last then act on what the setter stored. The
 * invitation leads on to a new level, while the payout keeps CollectTask waiting until it hides.
 */
#include "events/collect/CollectPopUps.h"

#include "board/commands/StartCommands.h"
#include "board/saves/IGameSaveService.h"
#include "engine/toolkit/Button.h"
#include "engine/toolkit/Text.h"
#include "events/collect/CollectChallengeActivity.h"
#include "events/collect/CollectWidgets.h"
#include "player/localization/ILocalizationService.h"
#include "player/rewards/ChestAnim.h"
#include "screens/flow/FlowEvents.h"
#include "ui/shell/UIRwd.h"

namespace radever {

void UICollectChallengeEntry::OnCreate() {
  PopUIPanel::OnCreate();
  btnStart->onClick.Add(this, &UICollectChallengeEntry::OnStartClick);
  btnHelp->onClick.Add(this, [this] { UICollectChallengeHelp::Show(*activity); });
}

void UICollectChallengeEntry::SetActivity(CollectChallengeActivity& offered) {
  const auto& localization = GetService<ILocalizationService>();
  // Only the address is kept, so the activity must outlive the pop-up.
  activity = &offered;
  txtTitle->SetText(localization.Get(CollectTitleKey(offered.GetScoreType())));
  txtDesc->SetText(localization.Get("cc_desc_" + std::to_string(offered.GetScoreType())));
  countdown->Follow(activity);
}

void UICollectChallengeEntry::OnStartClick() {
  activity->Join();
  // If joining has not made the player a participant, the saves are kept and no level is started.
  if (!activity->IsParticipating(DateTime::Now())) return;
  for (const GameMode mode : {GameMode::Normal, GameMode::Hard}) GetService<IGameSaveService>().ClearSave(mode);
  SendCommand<CmdMainNormalPlay>();
  SendEvent(CancelEntryMainEvent{});
}

Task<> UICollectChallengeEntry::OnAnimationOut() {
  // The countdown lets go of the activity before the pop-up starts to leave.
  countdown->Follow(nullptr);
  return PopUIPanel::OnAnimationOut();
}

void UICollectChallengeHelp::Show(const CollectChallengeActivity& activity) {
  UI().ShowUI<UICollectChallengeHelp>([&activity](UICollectChallengeHelp& help) { help.SetActivity(activity); });
}

void UICollectChallengeHelp::SetActivity(const CollectChallengeActivity& activity) {
  const auto& localization = GetService<ILocalizationService>();
  txtTitle->SetText(localization.Get(CollectTitleKey(activity.GetScoreType())));
  txtDesc->SetText(localization.Get("cc_help_desc"));
}

void UICollectChallengeEnd::OnCreate() {
  PopUIPanel::OnCreate();
  btnCollect->onClick.Add(this, [this] { CollectPrize().Forget(); });
}

void UICollectChallengeEnd::Init(Rewards prize, int rank, int scoreType, Handler<> onPaid) {
  rwds = std::move(prize);
  paid = std::move(onPaid);
  chestAnim->closedSprite = closeSprites.OfRank(rank);
  chestAnim->openSprite = openSprites.OfRank(rank);
  chestAnim->Init();

  const auto& localization = GetService<ILocalizationService>();
  const std::string place = localization.Rank(rank);
  txtTitle->SetText(localization.Get(CollectTitleKey(scoreType), place));
  txtDesc->SetText(localization.Get("cc_end_desc", place));
}

Task<> UICollectChallengeEnd::CollectPrize() {
  // The prize is taken out of `rwds` before anything else, so a second click finds it empty and
  // stops.
  const Rewards prize = std::exchange(rwds, {});
  if (prize.empty()) co_return;
  // Payout and callback run before the first co_await, so closing the pop-up during the animation
  // cannot part them. The callback resets the activity, whose state CollectTask checks once the
  // pop-up is gone.
  Collect(prize);
  paid();

  co_await chestAnim->Play();
  const std::string words = GetService<ILocalizationService>().Get("rwd_chapter_congrats");
  co_await UI().ShowUIAsync<UIRwd>([words, prize](UIRwd& popUp) {
    // The pop-up asks for its text more than once, so each answer is a copy.
    popUp.Init([words](float, const Rewards&) { return words; },  // NOLINT(performance-no-automatic-move)
               /*canDouble=*/false, /*animate=*/true, prize);
  });
  co_await UI().WaitUntilUIHideEnd<UIRwd>();
  // Closing comes last, after the reward pop-up has gone.
  co_await UI().BackAsync();
}

}  // namespace radever
