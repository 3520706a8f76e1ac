#include "player/quests/UIDailyQuests.h"

#include "engine/toolkit/CanvasGroup.h"
#include "engine/toolkit/Text.h"
#include "platform/Log.h"
#include "player/localization/ILocalizationService.h"
#include "player/messages/MessageCommands.h"
#include "player/quests/DailyQuestsBar.h"
#include "player/quests/QuestRows.h"
#include "screens/menu/LevelLockComponent.h"
#include "ui/kit/Buttons.h"

namespace radever {

void DailyQuestsPhaseBtn::UpdateUI(bool selected) {
  using enum kit::TabLook::State;
  const bool open = CanSelected();
  look->Show(selected ? On : open ? Off : Locked);
  look->txt->SetText(GetService<ILocalizationService>().Get("phase_x", id + 1));
  look->txt->SetActive(open);
  locker->SetActive(!open);
}

void DailyQuestsPhaseBtn::ClickWhileLocked() {
  locker->Shake();
  // Counted from 1, as the player does, `id` names the phase before this one.
  SendCommand<CmdPopMsg>(GetService<ILocalizationService>().Get("quest_phase_locked", id));
}

void UIDailyQuests::OnCreate() {
  PopUIPanel::OnCreate();
  questItems = content->GetAllInChildren<QuestUIItem>();
  for (QuestUIItem* row : questItems) row->Init(selectedPhase);
  for (int i = 0; i < std::ssize(questPhaseBtns); ++i) questPhaseBtns[i]->Init(i, selectedPhase);
}

Task<> UIDailyQuests::OnAnimationIn() {
  dailyQuestService.LoadQuests(/*newDay=*/false);
  const QuestList& quests = dailyQuestService.Quests();
  if (quests.size() < questItems.size()) co_return ShowWithoutQuests();

  content->SetActive(true);
  for (size_t i = 0; i < questItems.size(); ++i) questItems[i]->UpdateQuest(quests[i]);
  SelectRunningPhase();
  dailyChestBar->Set(dailyQuestService.Phase().Value());
  co_await PopUIPanel::OnAnimationIn();

  if (dailyQuestService.CurrentPhaseDone() && !dailyQuestService.AllPhaseDone()) {
    co_await PayPhase();
  } else {
    // The player has seen the check marks, so no toast need announce them.
    dailyQuestService.RefreshPhaseCompleted();
  }
}

void UIDailyQuests::ShowWithoutQuests() {
  Log::Error("Quests数量异常");
  content->SetActive(false);
  // Left invisible, it would still take every press.
  panel->SetScale(1);
  cgBlocker->SetAlpha(1);
  GetCanvasGroup().SetAlpha(1);
}

void UIDailyQuests::SelectRunningPhase() {
  selectedPhase.SetValue(std::clamp(dailyQuestService.Phase().Value(), 0, IDailyQuestService::PhaseCount - 1));
}

Task<> UIDailyQuests::PayPhase() {
  // All before the first wait, so that the payout and the new phase are saved together.
  BindableProperty<int>& phase = dailyQuestService.Phase();
  const Rewards rewards = dailyQuestService.GetRewards(phase.Value());
  Collect(rewards);
  phase.SetValue(phase.Value() + 1);
  dailyQuestService.RefreshPhaseCompleted();

  co_await dailyChestBar->GetRwdsAnim(phase.Value(), rewards);
  SelectRunningPhase();
}

}  // namespace radever
