/*
 * Stands in for the ad client with answers that need no Java call. Questions and shows give false,
 * loads and changes do nothing, and both banner heights are the same constant, so calling code
 * takes its path for a missing ad.
 */
#pragma once

#include "services/ads/bridge/IConfigUtilityClient.h"

namespace radever {

/// The client of the development environment, where there is no SDK and so never an ad.
class DummyConfigUtilityClient final : public IConfigUtilityClient {
 public:
  // The host is not used: the callback runs before initialize returns, so whatever it relies on
  // must be ready by then.
  void initialize(Ref<Component>, Handler<> initializeCallback) override { initializeCallback(); }
  void UpdateOrientation(int) override {}

  int getSuggestBannerAdHeight() override { return BannerHeight; }
  void ShowBanner(int, BannerPosition) override {}
  void SetBannerVisibility(bool) override {}
  void SetBannerVisibility(bool, bool) override {}
  void SetPreferedBannerSize(BannerSize) override {}
  void ForceUpdateBannerPosition(BannerPosition) override {}
  bool IsBannerLoaded() override { return false; }
  Task<bool> IsBannerLoadedCo() override { return No(); }
  int getCurrentSuggestBannerAdHeight() override { return BannerHeight; }

  void LoadInterstitial() override {}
  bool IsInterstitialLoaded(int) override { return false; }
  Task<bool> IsInterstitialLoadedCo(int) override { return No(); }
  bool ShowInterstitial(int) override { return false; }
  Task<bool> ShowInterstitialCo(int) override { return No(); }

  void LoadRewardVideo() override {}
  bool IsRewardLoaded() override { return false; }
  Task<bool> IsRewardLoadedCo() override { return No(); }
  bool ShowRewardAd() override { return false; }
  Task<bool> ShowRewardAdCo() override { return No(); }

  void LoadOpenAd() override {}
  bool IsOpenAdLoaded(int) override { return false; }
  Task<bool> IsOpenAdLoadedCo(int) override { return No(); }
  bool ShowOpenAd(int) override { return false; }
  Task<bool> ShowOpenAdCo(int) override { return No(); }

  void LoadNativeAd() override {}
  bool IsNativeAdLoaded() override { return false; }
  // An empty object, which UniNativeAdBase::HasData takes for no ad.
  platform::JavaObject GetValidNativeAd() override { return {}; }
  void ReloadNativeAd(platform::JavaObject) override {}

  void CleanUp() override {}

 private:
  static constexpr int BannerHeight = 150;

  // Waits a frame before it answers, so the caller resumes later and not within its own call, as
  // with a question given to UiThread::Poll.
  static Task<bool> No() {
    co_await NextFrame();
    co_return false;
  }
};

}  // namespace radever
