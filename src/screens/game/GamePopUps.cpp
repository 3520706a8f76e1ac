/*
 * Wires the buttons of the game screen's dialogs and carries out the player's answers. Each
 * OnCreate runs the base version first and then attaches the click handlers, which send a command,
 * open another dialog or start an ad. The ad offer also needs Init, which hands it the reward that
 * its click and its ad callback read later.
 */
#include "screens/game/GamePopUps.h"

#include "board/commands/StartCommands.h"
#include "engine/Engine.h"
#include "engine/toolkit/Button.h"
#include "engine/toolkit/Text.h"
#include "player/localization/ILocalizationService.h"
#include "player/rewards/RewardKinds.h"
#include "player/rewards/RewardViews.h"
#include "screens/flow/LeaveCommands.h"
#include "screens/guide/IGuideService.h"
#include "services/ads/IADService.h"
#include "ui/panels/IUIManager.h"

namespace radever {

class UIHow2Play;
class UILanguage;
class UITheme;

void UIBackConfirm::OnCreate() {
  PopUIPanel::OnCreate();
  btnYes->onClick.Add(this, &UIBackConfirm::OnYesClick);
}

void UIBackConfirm::OnYesClick() { SendCommand<CmdBackMain>(); }

void UISkipConfirm::OnCreate() {
  PopUIPanel::OnCreate();
  btnYes->onClick.Add(this, &UISkipConfirm::OnYesClick);
}

// The dialog has finished closing before the guide is stopped and level 1 starts, so the new game
// does not begin beneath it.
Task<> UISkipConfirm::OnYesClick() {
  co_await UI().BackAsync();
  GetService<IGuideService>().StopGuide();
  SendCommand<CmdStartNormalLevel>({.level = 1});
}

void UIInGameSettings::OnCreate() {
  PopUIPanel::OnCreate();
  btnLanguage->onClick.Add(this, &UIInGameSettings::OnLanguageClick);
  btnTheme->onClick.Add(this, &UIInGameSettings::OnThemeClick);
  btnH2P->onClick.Add(this, &UIInGameSettings::OnH2PClick);
  btnRestart->onClick.Add(this, &UIInGameSettings::OnRestartClick);
  txtVersion->SetText(CurrentDevice().Version());
  GetService<ILocalizationService>().Language().RegisterAndInvoke(this, &UIInGameSettings::OnLanguageChange);
}

void UIInGameSettings::OnLanguageChange(LanguageEnum language) {
  txtLanguage->SetText(GetService<ILocalizationService>().GetLocalName(language));
}

void UIInGameSettings::OnLanguageClick() { UI().ShowUI<UILanguage>(); }

void UIInGameSettings::OnThemeClick() { UI().ShowUI<UITheme>(); }

void UIInGameSettings::OnH2PClick() { UI().ShowUI<UIHow2Play>(); }

void UIInGameSettings::OnRestartClick() {
  SendCommand<CmdRestart>(RestartFrom::Menu);
  UI().Back();
}

void UIGetADProp::OnCreate() {
  PopUIPanel::OnCreate();
  btnAD->onClick.Add(this, &UIGetADProp::OnADClick);
}

void UIGetADProp::Init(Reward offered, std::string_view title, std::string_view desc) {
  reward = std::move(offered);
  // Reads the member, since offered has been moved from and is empty by now.
  rwdItem->Init(reward);
  txtTitle->SetText(title);
  txtDesc->SetText(desc);
}

void UIGetADProp::OnADClick() {
  // Only a ShuffleRwd is told apart; a reward of another kind is reported as a hint ad.
  const auto where = dynamic_cast<ShuffleRwd*>(reward.get()) ? RewardAdWhere::shuffle_ad : RewardAdWhere::hint_ad;
  GetService<IADService>().ShowReward({this, &UIGetADProp::OnSucceed}, where);
}

void UIGetADProp::OnSucceed(bool completed) {
  if (!completed) return;
  // Paid before the panel check below, so a player who has closed the dialog meanwhile still gets
  // the prop.
  reward->OnCollect(1);
  // Closed while a slow ad was starting, going back would take the game screen away.
  if (UI().CurrentUIPanel() == this) UI().Back();
}

}  // namespace radever
