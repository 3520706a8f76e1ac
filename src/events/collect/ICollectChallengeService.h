#pragma once

#include "engine/render/Sprite.h"
#include "framework/BindableProperty.h"
#include "framework/locator/IService.h"

namespace radever {

class CollectChallengeActivity;

/// The Collect Challenge as the running game sees it.
class ICollectChallengeService : public virtual IService {
 public:
  virtual int InGameCollectChallengeItemCount() const = 0;
  virtual void SetInGameCollectChallengeItemCount(int count) = 0;
  /// The item of the current activity, 0 to 6, as of the last time that was looked up.
  virtual BindableProperty<int>& ItemType() = 0;
  virtual bool Unlocked() const = 0;
  /// There is a current activity, and the player takes no part in it.
  virtual bool SaveCanClear() = 0;

  virtual Sprite GoldenBack() const = 0;
  virtual Sprite GetItemSprite(int type) const = 0;
  virtual Sprite GetItemDecoSprite(int type) const = 0;

  /// The first, from Sunday on, that is open or being taken part in; null when there is none.
  virtual CollectChallengeActivity* TryGetCurrentCollectChallengeActivity() = 0;

  /// The entry pop-up was already offered in this run.
  virtual bool PoppedThisLaunch() const = 0;
  virtual void SetPoppedThisLaunch(bool popped) = 0;
};

}  // namespace radever
