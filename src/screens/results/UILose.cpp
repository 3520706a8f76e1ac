/*
 * Wires the lose dialog's restart button, which sends the restart command and then closes the
 * dialog.
 */
#include "screens/results/UILose.h"

#include "engine/toolkit/Button.h"
#include "screens/flow/LeaveCommands.h"

namespace radever {

void UILose::OnCreate() {
  PopUIPanel::OnCreate();
  btnRestart->onClick.Add(this, &UILose::OnRestartClick);
}

void UILose::OnRestartClick() {
  SendCommand<CmdRestart>(RestartFrom::Lose);
  UI().Back();
}

}  // namespace radever
