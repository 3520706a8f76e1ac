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

void BtnDailyChallenge::OnDisable() { tween::Kill(this, /*complete=*/true); }

void BtnDailyChallenge::OnClick() {
  if (!GetNode().Require<LevelLockComponent>().Locked()) GetService<IUIService>().ShowThenClosePrev<UIDailyChallenge>();
}

void NormalHardLevelEntry::OnCreate() {
  btnPlay->onClick.Add(this, &NormalHardLevelEntry::OnPlayClick);
  btnPlayHard->onClick.Add(this, &NormalHardLevelEntry::OnPlayHardClick);

  auto& levels = GetService<INormalLevelService>();
  GetService<ILocalizationService>().Language().Register(this, &NormalHardLevelEntry::OnLanguageChange);
  levels.CurrentLevel().RegisterAndInvoke(this, &NormalHardLevelEntry::OnLevelChange);
  levels.CurrentHardLevel().RegisterAndInvoke(this, &NormalHardLevelEntry::OnHardLevelChange);
}

void NormalHardLevelEntry::OnPlayClick() { SendCommand<CmdMainNormalPlay>(); }

void NormalHardLevelEntry::OnPlayHardClick() { SendCommand<CmdMainHardPlay>(); }

void NormalHardLevelEntry::OnLevelChange(int level) { Label(*btnPlay, "normal_mode", level); }

void NormalHardLevelEntry::OnHardLevelChange(int level) { Label(*btnPlayHard, "master_mode", level); }

void NormalHardLevelEntry::OnLanguageChange() {
  auto& levels = GetService<INormalLevelService>();
  OnLevelChange(levels.CurrentLevel().Value());
  OnHardLevelChange(levels.CurrentHardLevel().Value());
}

void NormalHardLevelEntry::Label(Button& button, std::string_view mode, int level) {
  const std::string name = GetService<ILocalizationService>().Get(mode);
  button.GetNode().GetInChildren<Text>()->SetText(fmt::format("{} {}", name, level));
}

}  // namespace radever
