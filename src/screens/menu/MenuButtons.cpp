#include "screens/menu/MenuButtons.h"

#include <fmt/format.h>

#include "board/commands/StartCommands.h"
#include "board/levels/INormalLevelService.h"
#include "engine/toolkit/Text.h"
#include "engine/tween/Tween.h"
#include "framework/time/DateTime.h"
#include "player/localization/ILocalizationService.h"
#include "screens/menu/LevelLockComponent.h"

namespace radever {

class UIDailyChallenge;

void BtnH2P::OnCreate() {
  PanelButton::OnCreate();
  GetService<INormalLevelService>().FinishedTotalLevel().RegisterAndInvoke(this, &BtnH2P::OnFinishedTotalLevelChanged);
}

void BtnInGameSettings::OnCreate() {
  PanelButton::OnCreate();
  auto& finished = GetService<INormalLevelService>().FinishedTotalLevel();
  finished.RegisterAndInvoke(this, &BtnInGameSettings::OnFinishedTotalLevelChanged);
}

void BtnDailyChallenge::OnCreate() { GetNode().Require<Button>().onClick.Add(this, &BtnDailyChallenge::OnClick); }

void BtnDailyChallenge::OnEnable() {
  const auto lift = [this](float scale, float seconds) {
    return tween::ScaleY(*rtPage, scale, seconds).SetEase(Ease::InOutQuad);
  };
  txtDate->SetText(DateTime::Today().Format("dd"));
  rtPage->SetScale(1);
  Sequence{*this}
      .Append(lift(0.2f, 1))
      .Append(lift(1, 1))
      .Append(lift(0.5f, 0.6f))
      .Append(lift(1, 0.6f))
      .SetLoops(Forever)
      .SetId(this);
}

void BtnDailyChallenge::OnDisable() { tween::Kill(this); }

void BtnDailyChallenge::OnClick() {
  if (!GetNode().Require<LevelLockComponent>().Locked()) GetService<IUIService>().ShowThenClosePrev<UIDailyChallenge>();
}

void NormalHardLevelEntry::OnCreate() {
  btnPlay->onClick.Add(this, [this] { SendCommand<CmdMainNormalPlay>(); });
  btnPlayHard->onClick.Add(this, [this] { SendCommand<CmdMainHardPlay>(); });

  auto& levels = GetService<INormalLevelService>();
  levels.CurrentLevel().Register(this, &NormalHardLevelEntry::Relabel);
  levels.CurrentHardLevel().Register(this, &NormalHardLevelEntry::Relabel);
  GetService<ILocalizationService>().Language().RegisterAndInvoke(this, &NormalHardLevelEntry::Relabel);
}

void NormalHardLevelEntry::Relabel() {
  const auto label = [this](Button& button, std::string_view mode, int level) {
    const std::string name = GetService<ILocalizationService>().Get(mode);
    button.GetNode().GetInChildren<Text>()->SetText(fmt::format("{} {}", name, level));
  };
  auto& levels = GetService<INormalLevelService>();
  label(*btnPlay, "normal_mode", levels.CurrentLevel().Value());
  label(*btnPlayHard, "master_mode", levels.CurrentHardLevel().Value());
}

}  // namespace radever
