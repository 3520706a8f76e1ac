/*
 * Runs the result screen of a tour level: it pays a reward that has been reached, fills the chest
 * bar and leads on to the next level or back to the map. Init must come first, since it stores the
 * level and reward info that the entrance and the next button read. Each way back to the map goes
 * through LeaveForMap, with or without a message.
 */
#include "events/tour/win/UITreasureTourWin.h"

#include "board/commands/StartCommands.h"
#include "engine/core/Random.h"
#include "engine/toolkit/Animator.h"
#include "engine/toolkit/Button.h"
#include "engine/toolkit/CanvasGroup.h"
#include "engine/toolkit/Text.h"
#include "engine/toolkit/UiTweens.h"
#include "events/tour/ITreasureTourService.h"
#include "events/tour/win/TreasureTourWinTargetBox.h"
#include "player/audio/IAudioService.h"
#include "player/localization/ILocalizationService.h"
#include "player/messages/MessageCommands.h"
#include "player/rewards/ChestAnim.h"
#include "player/rewards/RewardKinds.h"
#include "player/rewards/WinChestBar.h"
#include "services/ads/IADService.h"
#include "ui/panels/IUIService.h"
#include "ui/shell/UIExtension.h"

namespace radever {

class UITreasureTourMap;

namespace {

// Gives the first medal or null. The pointer is only borrowed from the list and must not outlive
// it.
const TreasureTourMedalRwd* MedalAmong(const Rewards& rewards) {
  for (const Reward& reward : rewards) {
    if (const auto* medal = dynamic_cast<const TreasureTourMedalRwd*>(reward.get())) return medal;
  }
  return nullptr;
}

// The message waits until the map has been shown, so that it appears there. The key is taken by
// value because the coroutine still needs it after the wait.
Task<> ReturnToMap(IUIService& ui, std::string messageKey) {
  ui.ClearAll();
  co_await ui.ShowUIAsync<UITreasureTourMap>();
  if (!messageKey.empty()) ui.SendCommand<CmdPopMsg>(ui.GetService<ILocalizationService>().Get(messageKey));
}

}  // namespace

void UITreasureTourWin::OnCreate() {
  WinScreen::OnCreate();
  btnNext->onClick.Add(this, [this] { OnNextClick().Forget(); });
  btnBack->onClick.Add(this, &UITreasureTourWin::OnBackClick);
}

void UITreasureTourWin::Init(int level) {
  finishedLevel = level;
  rwdInfo = SendCommand<CmdGetTreasureTourWinRwdInfo>(level);
}

Task<> UITreasureTourWin::OnAnimationIn() {
  PrepareEntrance();
  btnNext->SetActive(!tour->WeekAllLevelsDone());
  txtDesc->SetText(GetService<ILocalizationService>().Get(fmt::format("win_praise_{}", Random::Shared().Range(0, 3))));
  treasureTourWinTargetBox->Init();
  GetService<IAudioService>().PlaySfx(AudioKey::win);
  // Done before the first wait, so payment does not depend on the entrance playing to its end.
  PayAndSetUpBar();

  winAnim->Replay();
  // Speed 0 holds the animation at its start until the screen has faded in.
  winAnim->SetSpeed(0);
  co_await tween::Fade(GetCanvasGroup(), 1, FadeInTime);
  winAnim->SetSpeed(1);
  co_await ShowParts();
}

void UITreasureTourWin::PayAndSetUpBar() {
  const auto& [progress, next, previous, rewards] = rwdInfo;
  const bool reached = progress == next;
  if (reached) Collect(rewards);

  // Looked up whether or not the reward is reached, so the bar already shows a medal while the
  // player is on the way to it.
  const TreasureTourMedalRwd* medal = MedalAmong(rewards);
  if (medal) medalChestAnim->SetType(medal->type);
  medalChestAnim->SetActive(medal != nullptr);
  normalChestAnim->SetActive(!medal);

  const auto& texts = GetService<ILocalizationService>();
  // With previous 10, next 15 and progress 12, the bar moves from 1 to 2 out of 5, and after level
  // 42 the text names level 45. At progress 15 it moves from 4 to 5 and the text says complete.
  // Doubling is ruled out only when the reward just reached holds a medal.
  winChestBar->Init({
      .desc = reached ? texts.Get("tt_level_win_desc_complete")
                      : texts.Get("tt_level_win_desc", finishedLevel + next - progress),
      .from = progress - previous - 1,
      .to = progress - previous,
      .maxProgress = next - previous,
      .canDouble = !(reached && medal),
      .offsetForText = previous,
      .doubleAdWhere = RewardAdWhere::double_special_chest,
      .chest = medal ? medalChestAnim : normalChestAnim,
      .rwds = rewards,
  });
}

Task<> UITreasureTourWin::OnNextClick() {
  if (!tour->OfflineMode().Value() && finishedLevel > tour->FirstLevel().Value() + tour->TotalNodeCount()) {
    co_return LeaveForMap("no_more_levels");
  }
  if (tour->WeekUpdateRequired()) co_return LeaveForMap("treasure_tour_update_require");

  // Reached only when neither check above applies, so those two ways to the map show no ad.
  GetService<IADService>().ShowInter(PanelWhere::special_win);
  co_await UI().BackAsync();
  SendCommand<CmdStartTreasureTour>({.level = tour->CurrentLevel().Value()});
}

void UITreasureTourWin::OnBackClick() {
  GetService<IADService>().ShowInter(PanelWhere::special_win);
  LeaveForMap({});
}

// The lambda holds the service and a copy of the key but not the panel, so it does not depend on
// the panel outliving ClearAll.
void UITreasureTourWin::LeaveForMap(std::string messageKey) {
  auto& ui = GetService<IUIService>();
  UIExtension::Loading(ui, [&ui, messageKey] { return ReturnToMap(ui, messageKey); }, /*showBanner=*/false);
}

}  // namespace radever
