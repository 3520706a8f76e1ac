#pragma once

#include "events/collect/PrizeChests.h"
#include "player/rewards/IReward.h"
#include "ui/panels/PopUIPanel.h"

namespace radever {

class ActivityCountdown;
class CollectChallengeActivity;
class NormalChestAnim;
class Text;

/// Invites the player to a challenge. Joining gives up the saved levels, so that the next one is dealt with items.
class UICollectChallengeEntry final : public PopUIPanel {
 public:
  /// Call it from the show's `onInit`.
  void SetActivity(CollectChallengeActivity& offered);

  Button* btnStart = nullptr;
  Button* btnHelp = nullptr;
  Text* txtTitle = nullptr;
  Text* txtDesc = nullptr;
  ActivityCountdown* countdown = nullptr;

 private:
  void OnCreate() override;
  Task<> OnAnimationOut() override;
  void OnStartClick();

  CollectChallengeActivity* activity = nullptr;
};

/// The rules of the challenge.
class UICollectChallengeHelp final : public PopUIPanel {
 public:
  static void Show(const CollectChallengeActivity& activity);
  void SetActivity(const CollectChallengeActivity& activity);

  Text* txtTitle = nullptr;
  Text* txtDesc = nullptr;
};

/// Hands over the prize of a finished challenge, once. Only collecting it closes the pop-up.
class UICollectChallengeEnd final : public PopUIPanel {
 public:
  /// Call it from the show's `onInit`. `onPaid` runs in the frame of the payout, so that what it stores is saved with
  /// it.
  void Init(Rewards prize, int rank, int scoreType, Handler<> onPaid);

  Button* btnCollect = nullptr;
  Text* txtTitle = nullptr;
  Text* txtDesc = nullptr;
  NormalChestAnim* chestAnim = nullptr;
  PrizeChests closeSprites, openSprites;

 private:
  void OnCreate() override;
  Task<> CollectPrize();

  /// Empty once it is paid.
  Rewards rwds;
  Handler<> paid;
};

}  // namespace radever
