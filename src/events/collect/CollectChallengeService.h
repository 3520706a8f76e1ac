/*
 * Holds what the challenge's panels and the board share: the running count, the item type and the
 * loaded pictures. They reach it through ICollectChallengeService, and Init must run before a
 * picture is asked for.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "events/collect/ICollectChallengeService.h"

namespace radever {

class CollectChallengeService final : public AbstractService, public ICollectChallengeService {
 public:
  void Init() override;

  int InGameCollectChallengeItemCount() const override { return itemCount; }
  /// No board holds more, whatever a saved game says.
  void SetInGameCollectChallengeItemCount(int count) override { itemCount = std::clamp(count, 0, 4096); }
  BindableProperty<int>& ItemType() override { return itemType; }
  bool Unlocked() const override;
  bool SaveCanClear() override;

  Sprite GoldenBack() const override { return goldenBack; }
  // Throws for a type outside 0 to 6, and for any type before Init has filled the icons.
  Sprite GetItemSprite(int type) const override { return icons.at(type); }
  Sprite GetItemDecoSprite(int type) const override;

  CollectChallengeActivity* TryGetCurrentCollectChallengeActivity() override;

  bool PoppedThisLaunch() const override { return poppedThisLaunch; }
  void SetPoppedThisLaunch(bool popped) override { poppedThisLaunch = popped; }

 private:
  int itemCount = 0;
  BindableProperty<int> itemType{0};
  // Kept in memory alone, so a new launch starts with false.
  bool poppedThisLaunch = false;
  std::vector<Sprite> icons;
  Sprite goldenBack;
};

}  // namespace radever
