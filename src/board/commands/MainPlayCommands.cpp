/*
 * Carries the player into a game of one of three modes. Each play command hands `EnterGame` a
 * callback, which runs behind the loading transition once the old panels are cleared. That
 * callback offers the mode's save to `TryResume` first, and deals the mode's current level only
 * when the answer is false.
 */
#include "board/commands/EnterGame.h"
#include "board/commands/StartCommands.h"
#include "board/levels/INormalLevelService.h"
#include "board/saves/IGameSaveService.h"
#include "events/tour/ITreasureTourService.h"
#include "platform/Log.h"
#include "screens/game/UIGame.h"
#include "ui/panels/IUIService.h"
#include "ui/shell/UIExtension.h"

namespace radever {
namespace {

Task<> ShowGameScreen(IUIService& ui, std::function<void()> startGame) {
  // Clearing has to come first, or it would take the new game screen away too.
  ui.ClearAll();
  co_await ui.ShowUIAsync<UIGame>([startGame](UIGame&) { startGame(); });
}

}  // namespace

void EnterGame(IUIService& ui, std::function<void()> startGame) {
  // `startGame` is copied into the callback, but `ui` is held by reference and must outlive the
  // transition.
  UIExtension::Loading(ui, [&ui, startGame] { return ShowGameScreen(ui, startGame); }, /*showBanner=*/true);
}

bool TryResume(const ICanGetLocator& sender, const SavedGame& save) {
  if (!save) return false;
  // `CmdStartSave` rejects a damaged record before changing anything. A throw from a later step
  // can leave mode and board half set, which the level start that follows a false answer sets
  // anew.
  try {
    sender.SendCommand<CmdStartSave>(save);
    return true;
  } catch (const std::exception& error) {
    Log::Warning("【加载存档失败】{}", error.what());
    return false;
  }
}

void CmdMainNormalPlay::Execute() {
  EnterGame(GetService<IUIService>(), [this] {
    if (TryResume(*this, GetService<IGameSaveService>().HasNormalSave())) return;
    SendCommand<CmdStartNormalLevel>({GetService<INormalLevelService>().CurrentLevel().Value(), BuildDelay});
  });
}

void CmdMainHardPlay::Execute() {
  EnterGame(GetService<IUIService>(), [this] {
    if (TryResume(*this, GetService<IGameSaveService>().HasHardSave())) return;
    SendCommand<CmdStartHardLevel>({GetService<INormalLevelService>().CurrentHardLevel().Value(), BuildDelay});
  });
}

void CmdMainTreasureTourPlay::Execute() {
  EnterGame(GetService<IUIService>(), [this] {
    if (TryResume(*this, GetService<IGameSaveService>().HasTreasureTourSave())) return;
    SendCommand<CmdStartTreasureTour>({GetService<ITreasureTourService>().CurrentLevel().Value(), BuildDelay});
  });
}

}  // namespace radever
