#pragma once

#include <array>

#include "player/login/ILoginRewardService.h"
#include "ui/widgets/BindablePropertyButton.h"

namespace radever {

class Image;
class Locker;
class Text;

/// One day of the calendar of gifts. It can be chosen once it is unlocked, and turns grey when it has been claimed.
class LoginRewardItem final : public BindablePropertyButton<int> {
 public:
  Node* selectObj = nullptr;
  Locker* locker = nullptr;
  Node* collectedObj = nullptr;
  Text* txtDay = nullptr;
  Text* txtCount = nullptr;
  Image* panel = nullptr;
  /// The place of a single reward, then the two places of a pair.
  std::array<Image*, 3> imgs{};

 private:
  void OnCreate() override;
  bool CanSelected() override { return id < loginRewardService.UnlockedDayCount().Value(); }
  void ClickWhileLocked() override;
  void InitUI(bool selected) override;
  void UpdateUI(bool selected) override;
  void ShowDay();
  void ShowIcons(const Rewards& rewards);

  ILoginRewardService& loginRewardService = GetService<ILoginRewardService>();
};

}  // namespace radever
