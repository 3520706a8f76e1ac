/*
 * Shows one day of the gift calendar. InitUI sets what belongs to the day itself, its label, icons
 * and count, and ends in UpdateUI, which sets what changes: selected, locked and claimed. The
 * label also follows the language.
 */
#include "player/login/LoginRewardItem.h"

#include <fmt/core.h>

#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "player/localization/ILocalizationService.h"
#include "player/messages/MessageCommands.h"
#include "screens/menu/LevelLockComponent.h"

namespace radever {
namespace {

constexpr Color ClaimedTone{0.5f, 0.5f, 0.5f};

constexpr float IconScale(int day) {
  if (day == ILoginRewardService::BackgroundDay) return 0.45f;
  return day == ILoginRewardService::FontDay ? 0.8f : 0.65f;
}

}  // namespace

void LoginRewardItem::OnCreate() {
  BindablePropertyButton::OnCreate();
  // Registered without an immediate call, since InitUI shows the day itself; this serves later
  // changes of language.
  GetService<ILocalizationService>().Language().Register(this, &LoginRewardItem::ShowDay);
}

void LoginRewardItem::ClickWhileLocked() {
  locker->Shake();
  SendCommand<CmdPopMsg>(loginRewardService.GetLockText(id));
}

void LoginRewardItem::InitUI(bool selected) {
  const Rewards& rewards = loginRewardService.Rewards().at(id);
  ShowDay();
  ShowIcons(rewards);
  // The first reward's count stands for the whole day, so a pair needs equal counts, and an empty
  // list is not allowed.
  txtCount->SetText(fmt::format("x{}", rewards.front()->Count()));
  UpdateUI(selected);
}

void LoginRewardItem::UpdateUI(bool selected) {
  const bool claimed = loginRewardService.IsClaimed(id);
  selectObj->SetActive(selected);
  locker->SetActive(!CanSelected());
  collectedObj->SetActive(claimed);
  for (Graphic* part : std::initializer_list<Graphic*>{panel, imgs[0], imgs[1], imgs[2], txtDay, txtCount}) {
    part->SetColor(claimed ? ClaimedTone : Color::White());
  }
}

void LoginRewardItem::ShowDay() { txtDay->SetText(GetService<ILocalizationService>().Get("day_x", id + 1)); }

void LoginRewardItem::ShowIcons(const Rewards& rewards) {
  for (Image* icon : imgs) icon->SetActive(false);
  // A single reward takes imgs[0], a pair imgs[1] and imgs[2]. A third would ask for place 3,
  // where `at` throws.
  size_t place = rewards.size() == 1 ? 0 : 1;
  for (const Reward& reward : rewards) {
    Image& icon = *imgs.at(place++);
    icon.SetActive(true);
    icon.SetSprite(reward->Icon());
    icon.SetNativeSize();
    icon.GetNode().SetScale(IconScale(id));
  }
}

}  // namespace radever
