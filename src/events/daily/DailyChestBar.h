#pragma once

#include <vector>

#include "events/daily/ChestType.h"
#include "framework/GameComponent.h"
#include "ui/widgets/ProgressBars.h"

namespace radever {

class Button;
class Text;

/// One of a month's chests. Until it is collected a tap shows what is inside; only the win screen pays it.
class DailyChestItem final : public GameComponent {
 public:
  /// `days` is how many finished days the chest asks for.
  void UpdateStatus(int days, bool isCollected);

  ChestType chestType{};
  Node* goCollected = nullptr;
  Node* goCanOpen = nullptr;
  Text* txtCount = nullptr;
  Button* btn = nullptr;

 private:
  void OnCreate() override;
  void OnBtnClick();

  int req = 0;
};

/// The selected month's finished days, with each chest standing at the day that earns it.
class DailyChestBar final : public SimpleProgressBar, public virtual ICanGetLocator {
 public:
  /// With `playAnim` a crown first flies in from that point of the world, while the input is locked.
  Task<> UpdateBar(bool playAnim, Vec3 position);
  void UpdateChests();

  std::vector<DailyChestItem*> chestItems;
  Node* crown = nullptr;
  Node* flyCrown = nullptr;
  Text* txtProgress = nullptr;

 private:
  Task<> FlyCrown(Vec3 from);
  float ShareOf(int days) const { return static_cast<float>(days) / dayOfMonth; }

  int finishedCount = 0;
  int dayOfMonth = 1;
};

}  // namespace radever
