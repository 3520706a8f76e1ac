#pragma once

#include "framework/locator/IService.h"
#include "services/ads/AdPlacements.h"
#include "services/ads/IADManager.h"

namespace radever {

class UniNativeAdObject;

/// The game's ad policy: who sees which ad, and when.
class IADService : public virtual IADManager, public virtual IService {
 public:
  /// In seconds.
  static constexpr float CoolDownFor(bool offerWallPlayer) { return offerWallPlayer ? 0 : 30; }

  /// Never waits, and passes silently when no ad is due.
  virtual void ShowInter(PanelWhere where) = 0;
  /// Calls `onSucceed` with true once the reward is earned, and never otherwise.
  virtual void ShowReward(Handler<bool> onSucceed, RewardAdWhere where) = 0;
  virtual void SetBanner(bool show) = 0;
  /// Waits for a native ad, however long that takes, and binds it to the view. Cancelled when the view goes or the ad
  /// turns out to be broken.
  virtual Task<> ShowNativeAd(UniNativeAdObject& uniNativeAdObject) = 0;
};

}  // namespace radever
