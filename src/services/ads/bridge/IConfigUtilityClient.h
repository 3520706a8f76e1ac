#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "platform/Java.h"
#include "services/ads/bridge/AdListeners.h"

namespace radever {

// The SDK is given both as numbers.
enum class BannerSize {
  Banner_Smart = 1,
  Banner_Height_50,
  Banner_Height_90,
  Banner_320_50,
  Banner_768_90,
  Banner_Adaptive
};
enum class BannerPosition { Top = 1, Bottom };

/// The ad SDK as the ad manager sees it; for the main thread. An ad that does not exist yet answers false and does
/// nothing. The plain questions and shows hold the thread until the SDK has answered; their `Co` twins do not.
class IConfigUtilityClient : public Tracked {
 public:
  /// Calls back once, on the main thread: when the ads can be asked for, or after a few seconds at the latest.
  virtual void initialize(Ref<Component> host, Handler<> initializeCallback) = 0;
  /// 1 is portrait and 2 landscape.
  virtual void UpdateOrientation(int targetOri) = 0;

  virtual int getSuggestBannerAdHeight() = 0;
  virtual void ShowBanner(int placeid, BannerPosition pos) = 0;
  virtual void SetBannerVisibility(bool show) = 0;
  virtual void SetBannerVisibility(bool show, bool autopause) = 0;
  /// Before `initialize`.
  virtual void SetPreferedBannerSize(BannerSize size) = 0;
  virtual void ForceUpdateBannerPosition(BannerPosition pos) = 0;
  virtual bool IsBannerLoaded() = 0;
  virtual Task<bool> IsBannerLoadedCo() = 0;
  virtual int getCurrentSuggestBannerAdHeight() = 0;

  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialLoaded(int placeid) = 0;
  virtual Task<bool> IsInterstitialLoadedCo(int placeid) = 0;
  virtual bool ShowInterstitial(int placeid) = 0;
  virtual Task<bool> ShowInterstitialCo(int placeid) = 0;

  virtual void LoadRewardVideo() = 0;
  virtual bool IsRewardLoaded() = 0;
  virtual Task<bool> IsRewardLoadedCo() = 0;
  virtual bool ShowRewardAd() = 0;
  virtual Task<bool> ShowRewardAdCo() = 0;

  virtual void LoadOpenAd() = 0;
  virtual bool IsOpenAdLoaded(int placeid) = 0;
  virtual Task<bool> IsOpenAdLoadedCo(int placeid) = 0;
  virtual bool ShowOpenAd(int placeid) = 0;
  virtual Task<bool> ShowOpenAdCo(int placeid) = 0;

  virtual void LoadNativeAd() = 0;
  virtual bool IsNativeAdLoaded() = 0;
  virtual platform::JavaObject GetValidNativeAd() = 0;
  virtual void ReloadNativeAd(platform::JavaObject ad) = 0;

  virtual void CleanUp() = 0;

  IBannerAdListener bannerListener;
  IInterstitialAdListener interadListener;
  IRewardVideoAdListener rewardListener;
  IUniNativeAdListener nativeListener;
  IInterstitialAdListener openadListener;
};

}  // namespace radever
