/*
 * Shows the result of a won numbered level, pays a chest at each fifth win and leads on to the
 * next level. The entrance writes the praise line and settles the chest, then holds the
 * celebration still while the screen fades in and a rank-up, if one was earned, plays out. Only
 * then do the fan, the sound and the parts start. Init must have set the pair count before this,
 * as the score percentage is worked out from it.
 */
#include "screens/results/UINormalWin.h"

#include "board/IGameScoreService.h"
#include "board/IGameService.h"
#include "board/levels/INormalLevelService.h"
#include "engine/toolkit/Animator.h"
#include "engine/toolkit/Button.h"
#include "engine/toolkit/CanvasGroup.h"
#include "engine/toolkit/Text.h"
#include "engine/toolkit/UiTweens.h"
#include "events/collect/RankActivityRankUpAnim.h"
#include "player/audio/IAudioService.h"
#include "player/localization/ILocalizationService.h"
#include "player/rewards/ChestAnim.h"
#include "player/rewards/IRwdService.h"
#include "player/rewards/WinChestBar.h"
#include "screens/flow/NumberedLevel.h"
#include "screens/flow/WinCommands.h"
#include "services/ads/IADService.h"
#include "services/attribution/IAttributionStatusService.h"

namespace radever {
namespace {

/// Lifts the input lock of a panel that is still opening, so that a button can be pressed. The lock is back however the
/// wait ends, since the opening goes on to release it.
class LentLock {
 public:
  explicit LentLock(IUIManager& manager) : ui(manager) { ui->SetLockInput(false); }
  LentLock(const LentLock&) = delete;
  ~LentLock() {
    if (ui) ui->SetLockInput(true);
  }

 private:
  Ref<IUIManager> ui;
};

}  // namespace

void UINormalWin::OnCreate() {
  WinScreen::OnCreate();
  btnNext->onClick.Add(this, &UINormalWin::OnNextClick);
  winAnim->SetActive(!GetService<IAttributionStatusService>().IsOfferWallUser());
}

Task<> UINormalWin::OnAnimationIn() {
  PrepareEntrance();
  ShowPraiseLine();
  // Paid before anything waits, so that closing the game on this screen cannot lose the chest.
  InitChestBar();
  winAnim->Replay();
  // Replay puts the animation at its start and speed 0 freezes it there, so the fan stays shut
  // until the speed is set back to 1 after the rank-up.
  winAnim->SetSpeed(0);
  auto* rankUp = RankActivityRankUpAnim::CreateIfEarned(*this);
  co_await tween::Fade(GetCanvasGroup(), 1, FadeInTime);
  if (rankUp) co_await PlayRankUp(rankUp);

  winAnim->SetSpeed(1);
  GetService<IAudioService>().PlaySfx(AudioKey::win);
  co_await ShowParts();
}

Task<> UINormalWin::PlayRankUp(RankActivityRankUpAnim* rankUp) {
  // Both the manager's input lock and the canvas group's own flag must give way before the rank-up
  // can be pressed. The lock returns when this object leaves scope, at the end of the coroutine.
  const LentLock lent{UI()};
  GetCanvasGroup().SetInteractable(true);
  co_await rankUp->Play();
  GetCanvasGroup().SetInteractable(false);
  rankUp->GetNode().Destroy();
}

void UINormalWin::ShowPraiseLine() {
  const float scorePercentage = GetService<IGameScoreService>().GetScorePercentage(maxPairs);
  // At zero or below there is nothing to praise, so the whole line is hidden, though its text is
  // still written.
  goScorePercentage->SetActive(scorePercentage > 0);
  goScorePercentage->GetInChildren<Text>()->SetText(SendCommand<CmdGetNormalWinScoreDesc>(scorePercentage));
}

void UINormalWin::InitChestBar() {
  const auto& loc = GetService<ILocalizationService>();
  // After 12 wins the remainder is 2: the bar moves from 1 to 2 and 3 levels are to go. After 15
  // it is 0, which stands for a full bar, so progress becomes 5 and the bar moves from 4 to 5.
  const int remainder = GetService<INormalLevelService>().FinishedTotalLevel().Value() % LevelsPerChest;
  const bool reached = remainder == 0;
  const int progress = reached ? LevelsPerChest : remainder;
  const Rewards rewards{GetService<IRwdService>().GetNormalChestRwd()};
  // The bar is given the rewards at each win, but they are collected only when the chest is
  // reached.
  if (reached) Collect(rewards);

  winChestBar->Init({
      .desc = reached ? loc.Get("normal_level_win_desc_complete")
                      : loc.Get("normal_level_win_desc", LevelsPerChest - progress),
      .from = progress - 1,
      .to = progress,
      .maxProgress = LevelsPerChest,
      .canDouble = true,
      .doubleAdWhere = RewardAdWhere::double_level_chest,
      .chest = chest,
      .rwds = rewards,
  });
}

Task<> UINormalWin::OnNextClick() {
  const GameMode mode = GetService<IGameService>().GameMode();
  // In any other mode the button does nothing, as there is no numbered level to go on to.
  if (mode != GameMode::Normal && mode != GameMode::Hard) co_return;

  GetService<IADService>().ShowInter(mode == GameMode::Hard ? PanelWhere::hard_win : PanelWhere::normal_win);
  // The next level starts only once this screen has closed. The mode was read into a local
  // beforehand, so nothing of the panel is needed after the wait.
  co_await UI().BackAsync();
  NumberedLevel{mode}.Start();
}

}  // namespace radever
