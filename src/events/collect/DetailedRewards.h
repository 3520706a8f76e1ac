#pragma once

#include "engine/scene/Draft.h"
#include "engine/tween/Tween.h"
#include "framework/GameComponent.h"
#include "player/rewards/IReward.h"

namespace radever {

class Button;
class Image;

struct DetailedRewardsEvent {
  Vec3 position{};  ///< Of the icon, in the world.
  Rewards rewards;
};

/// A chest icon that asks for a look inside when it is pressed.
class DetailedRewardsTrigger final : public GameComponent {
 public:
  void SetData(Sprite icon, Rewards rwds);

  Image* img = nullptr;
  Button* btn = nullptr;

 private:
  void OnCreate() override;
  void OnClick();

  Rewards rewards;
};

/// The bubble that shows what a chest holds, until the next press anywhere.
class DetailedRewards final : public GameComponent {
 public:
  Template rwdItemTemplate;
  Node* content = nullptr;
  Node* tail = nullptr;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void Open(const DetailedRewardsEvent& event);

  std::vector<Node*> items;
  Tween opening;
};

Draft DetailedRewardsTriggerLayout();
Draft DetailedRewardsLayout();

}  // namespace radever
