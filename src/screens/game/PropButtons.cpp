/*
 * Draws the prop buttons and decides what a press costs. UpdateState turns the lock, the endless
 * supply and the count into one look; in-game buttons run it on a change of count and at each game
 * start, and the one on the lose dialog whenever it is enabled. A press has to pass the lock test
 * before it reaches the subclass, which sends the board command, spends a prop or turns to an ad.
 */
#include "screens/game/PropButtons.h"

#include "board/IBoardDataService.h"
#include "board/commands/AidCommands.h"
#include "board/levels/INormalLevelService.h"
#include "engine/toolkit/Button.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "player/audio/IAudioService.h"
#include "player/data/IPropDataService.h"
#include "player/localization/ILocalizationService.h"
#include "player/messages/MessageCommands.h"
#include "player/rewards/RewardKinds.h"
#include "screens/game/GamePopUps.h"
#include "services/ads/IADService.h"
#include "ui/panels/IUIService.h"

namespace radever {

namespace {

// Compared with the number of finished levels, so hints are free at 0 and 1 and cost a prop from 2
// on.
constexpr int LevelsWithFreeHints = 2;

// Has no floor at zero, so callers test the count first. Going through SetValue lets the buttons
// registered on the count redraw themselves.
void SpendOne(BindableProperty<int>& count) { count.SetValue(count.Value() - 1); }

}  // namespace

void AbstractPropBtn::OnCreate() {
  img = &GetNode().Require<Image>();
  btn = &GetNode().Require<Button>();
  btn->onClick.Add(this, [this] {
    if (!Locked()) OnClick();
  });
}

void AbstractPropBtn::UpdateState(int count) {
  const bool locked = Locked();
  btn->SetInteractable(!locked);
  if (imgIcon) imgIcon->SetActive(!locked);
  if (imgLock) imgLock->SetActive(locked);
  if (locked) {
    img->SetColor({0.5f, 0.5f, 0.5f, 1});
    goAd->SetActive(false);
    goProp->SetActive(false);
    return;
  }

  const bool usedUp = !Infinite() && count == 0;
  goAd->SetActive(usedUp);
  goProp->SetActive(!usedUp);
  if (usedUp) return;
  img->SetColor(Color::White());
  if (imgIcon) imgIcon->SetColor(Color::White());
  txtPropCount->SetText(Infinite() ? "∞" : std::to_string(count));
}

bool AbstractInGamePropBtn::Locked() const {
  return GetService<INormalLevelService>().CurrentLevel().Value() < UnlockLevel();
}

void AbstractInGamePropBtn::OnCreate() {
  AbstractPropBtn::OnCreate();
  PropCount().RegisterAndInvoke(this, &AbstractInGamePropBtn::UpdateState);
  // The lock and the free hints depend on level progress, which can change while the count stays
  // the same.
  RegisterEvent<GameStartEvent>(this, [this] { UpdateState(PropCount().Value()); });
}

void AbstractInGamePropBtn::OfferForAd(Reward reward, std::string_view titleKey, std::string_view descKey) const {
  const auto& localization = GetService<ILocalizationService>();
  // The closure owns the reward and the translated texts, so it does not depend on the caller's
  // arguments when the dialog runs it.
  GetService<IUIService>().ShowUI<UIGetADProp>(
      [reward = std::move(reward), title = localization.Get(titleKey),
       desc = localization.Get(descKey)](UIGetADProp& offer) { offer.Init(reward, title, desc); });
}

bool PropBtnHint::Infinite() const {
  return GetService<INormalLevelService>().FinishedTotalLevel().Value() < LevelsWithFreeHints;
}

BindableProperty<int>& PropBtnHint::PropCount() { return GetService<IPropDataService>().Hint(); }

void PropBtnHint::OnClick() {
  if (Infinite() || GetService<IBoardDataService>().HintFlag()) {
    SendCommand<CmdHint>();
  } else if (PropCount().Value() <= 0) {
    OfferForAd(std::make_shared<HintRwd>(1), "free_hint", "free_hint_desc");
  } else if (SendCommand<CmdHint>()) {
    // Only a hint that the command reports as given is charged for.
    GetService<IAudioService>().PlaySfx(AudioKey::hint_click);
    SpendOne(PropCount());
  }
}

BindableProperty<int>& PropBtnShuffle::PropCount() { return GetService<IPropDataService>().Shuffle(); }

void PropBtnShuffle::OnClick() {
  if (PropCount().Value() <= 0) return OfferForAd(std::make_shared<ShuffleRwd>(1), "free_shuffle", "free_shuffle_desc");
  SpendOne(PropCount());
  SendCommand<CmdShuffle>();
}

void PropBtnUndo::OnCreate() {
  AbstractInGamePropBtn::OnCreate();
  RegisterEvent(this, &PropBtnUndo::OnUpdateUndoStatus);
  RegisterEvent<BoardBuildEvent>(this, &PropBtnUndo::OnBoardBuild);
}

void PropBtnUndo::OnUpdateUndoStatus(const UpdateUndoStatusEvent& status) { ShowCanUndo(status.canUndo); }

void PropBtnUndo::OnBoardBuild() { ShowCanUndo(GetService<IBoardDataService>().CanUndo()); }

void PropBtnUndo::ShowCanUndo(bool canUndo) { imgIcon->SetSprite(canUndo ? spriteCanUndo : spriteCannotUndo); }

void PropBtnUndo::OnClick() {
  if (GetService<IBoardDataService>().CanUndo()) return SendCommand<CmdUndo>();
  SendCommand<CmdPopMsg>(GetService<ILocalizationService>().Get("cannot_undo"));
}

void PropBtnLoseShuffle::OnEnable() {
  txtUseShuffle->SetText(GetService<ILocalizationService>().Get("shuffle") + " -1");
  // Nothing is registered on the count here: it is read afresh each time the button is enabled.
  UpdateState(GetService<IPropDataService>().Shuffle().Value());
}

void PropBtnLoseShuffle::OnClick() {
  BindableProperty<int>& count = GetService<IPropDataService>().Shuffle();
  if (count.Value() > 0) {
    SpendOne(count);
    return ShuffleAndClose();
  }
  // The player may have restarted while a slow ad was starting.
  const auto onSucceed = [this](bool completed) {
    if (completed && IsRunning()) ShuffleAndClose();
  };
  // The ad pays for the shuffle directly, so no prop is added or spent.
  GetService<IADService>().ShowReward({this, onSucceed}, RewardAdWhere::shuffle_ad);
}

void PropBtnLoseShuffle::ShuffleAndClose() {
  SendCommand<CmdShuffle>();
  GetService<IUIService>().Back();
}

}  // namespace radever
