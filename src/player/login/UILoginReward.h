#pragma once

#include "engine/scene/Draft.h"
#include "player/login/ILoginRewardService.h"
#include "ui/panels/PopUIPanel.h"

namespace radever {

class LoginRewardItem;

/// The calendar of gifts. Its button claims and pays the chosen day, which is never a locked one.
class UILoginReward final : public PopUIPanel {
 public:
  Button* btnCollect = nullptr;
  /// By day.
  std::vector<LoginRewardItem*> items;

 private:
  void OnCreate() override;
  Task<> OnAnimationIn() override;
  void OnSelectIndexChanged(int day);
  void OnCollectClick();

  ILoginRewardService& loginRewardService = GetService<ILoginRewardService>();
};

/// The main menu's way to the calendar, beside its node's `Button`.
class BtnLoginReward final : public GameComponent {
 private:
  void OnCreate() override;
};

/// With its red dot. It shows from when the calendar opens until everything is claimed.
Draft BtnLoginRewardLayout();

}  // namespace radever
