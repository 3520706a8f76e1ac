/*
 * Holds the entrance and exit that the win screens share. A derived screen calls PrepareEntrance,
 * sets up its chest bar, fades itself in and then awaits ShowParts.
 */
#include "screens/results/WinScreen.h"

#include "board/IGameScoreService.h"
#include "engine/toolkit/CanvasGroup.h"
#include "engine/toolkit/Text.h"
#include "player/quests/QuestCommands.h"
#include "player/rewards/LazySequence.h"
#include "player/rewards/WinChestBar.h"

namespace radever {
namespace {

constexpr float ChestBarStart = 0.6f;
/// Above the screen, and below any panel that opens over it.
constexpr int QuestToastOrder = 3;

}  // namespace

void WinScreen::PrepareEntrance() {
  lazySequence->Init();
  GetCanvasGroup().SetAlpha(0);
  goScore->GetInChildren<Text>()->SetText(std::to_string(GetService<IGameScoreService>().Score()));
}

Task<> WinScreen::ShowParts() {
  // The bar starts at 0.6 within the sequence and is not waited for, so ShowParts can end while
  // the bar and the quest notice are still going.
  co_await lazySequence->Play().InsertCallback(ChestBarStart, [this] { ShowChestBar().Forget(); });
}

Task<> WinScreen::ShowChestBar() {
  co_await winChestBar->OnShow();
  co_await SendCommand<CmdTryShowDailyQuestWinPop>(OrderInLayer() + QuestToastOrder);
}

// Covers a screen that is disabled without its exit animation, which otherwise closes the quest
// notice itself.
void WinScreen::OnDisable() { SendCommand<CmdCloseDailyQuestWinPop>(); }

Task<> WinScreen::OnAnimationOut() {
  SendCommand<CmdCloseDailyQuestWinPop>();
  return FadeUIPanel::OnAnimationOut();
}

}  // namespace radever
