#include "screens/menu/UIMain.h"

#include "engine/Engine.h"
#include "engine/toolkit/Button.h"
#include "platform/Java.h"
#include "screens/flow/CmdHandleEntryMain.h"

namespace radever {

void UIMain::OnESCClick() { UI().ShowUI<UIQuitConfirm>(); }

Task<> UIMain::OnAnimationIn() {
  SendCommand<CmdHandleEntryMain>().Forget();
  co_return;
}

void UIQuitConfirm::OnCreate() {
  PopUIPanel::OnCreate();
  btnYes->onClick.Add(this, &UIQuitConfirm::OnYesClick);
}

Task<> UIQuitConfirm::OnYesClick() {
  co_await UI().BackAsync();
  platform::Device& device = CurrentDevice();
  if (!device.Java().CurrentActivity().Call<bool>("moveTaskToBack", true)) device.Quit();
}

}  // namespace radever
