/*
 * Joins the flows of ADManager to the interface that the game asks for ads. IADManager is a
 * virtual base on both sides, so the object holds just one, and the overrides in ADManager answer
 * for callers of IADService too.
 */
#pragma once

#include "services/ads/ADManager.h"
#include "services/ads/IADService.h"

namespace radever {

class IAnalyticsService;
class IAttributionStatusService;
class IFirstRunService;
class ILocalizationService;
class INormalLevelService;
class IUIService;

class ADService final : public AbstractService, public ADManager, public IADService {
 public:
  void Start() override;

  void ShowInter(PanelWhere where) override;
  void ShowReward(Handler<bool> onSucceed, RewardAdWhere where) override {
    // The handler moves into the coroutine, which takes it by value, so it outlives this call.
    RunReward(std::move(onSucceed), where).Forget();
  }
  void SetBanner(bool show) override { SetBannerVisibility(show, 0); }
  Task<> ShowNativeAd(UniNativeAdObject& uniNativeAdObject) override;

 private:
  /// Ordinary players see none during their very first launch, nor before ten finished levels.
  bool IsInterstitialDue() const;
  Task<> RunReward(Handler<bool> onSucceed, RewardAdWhere where);
  Task<> BeforeOpenAd();
  void OpenAdResult(bool result);

  ServiceRef<INormalLevelService> normalLevelService{this};
  ServiceRef<IAnalyticsService> analyticsService{this};
  ServiceRef<IUIService> uiService{this};
  ServiceRef<ILocalizationService> localizationService{this};
  ServiceRef<IFirstRunService> firstRunService{this};
  ServiceRef<IAttributionStatusService> attributionStatusService{this};
};

}  // namespace radever
