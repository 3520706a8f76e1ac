/*
 * Shows or hides the controls around the board by game mode and handles the back button and the
 * Escape key.
 */
#include "screens/game/UIGame.h"

#include "board/BoardEvents.h"
#include "engine/toolkit/Button.h"
#include "screens/flow/LeaveCommands.h"
#include "screens/game/GamePopUps.h"
#include "ui/panels/IUIManager.h"

namespace radever {

void UIGame::OnCreate() {
  AbstractUIPanel::OnCreate();
  btnBack->onClick.Add(this, &UIGame::OnBackClick);
  RegisterEvent(this, [this](const GameStartEvent& start) { goOthers->SetActive(start.mode != GameMode::FirstRun); });
}

void UIGame::OnBackClick() { SendCommand<CmdBackMain>(); }

void UIGame::OnESCClick() {
  // The back button is inactive with the rest of goOthers in the tutorial, so Escape does nothing
  // there.
  if (btnBack->GetNode().IsActiveInScene()) UI().ShowUI<UIBackConfirm>();
}

}  // namespace radever
