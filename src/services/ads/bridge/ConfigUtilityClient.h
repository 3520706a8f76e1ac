/*
 * Declares the client that hands ad calls to the Java SDK and brings back its answers. Many
 * questions come in two forms: the plain call gets its answer through UiThread::Ask, and its Co
 * twin returns a Task from UiThread::Poll, both built on the same Question. An ad object may still
 * be empty when a call arrives, so methods take a copy through Ads and test it before use. The
 * listener proxies are kept apart from the ads and passed along when an ad is loaded.
 */
#pragma once

#include <atomic>
#include <mutex>

#include "services/ads/AdConfig.h"
#include "services/ads/bridge/IConfigUtilityClient.h"
#include "services/ads/bridge/UiThread.h"

namespace radever {

/// Binds the Android SDK `com.utility` through the Java bridge.
class ConfigUtilityClient final : public IConfigUtilityClient {
 public:
  /// The switches decide which ad objects are created.
  explicit ConfigUtilityClient(AdConfig config) : config(std::move(config)) {}

  void initialize(Ref<Component> host, Handler<> initializeCallback) override;
  void UpdateOrientation(int targetOri) override;

  int getSuggestBannerAdHeight() override;
  // The placeid is not used; the position is set before the ad is loaded.
  void ShowBanner(int placeid, BannerPosition pos) override;
  void SetBannerVisibility(bool show) override;
  void SetBannerVisibility(bool show, bool autopause) override;
  void SetPreferedBannerSize(BannerSize size) override;
  void ForceUpdateBannerPosition(BannerPosition pos) override;
  bool IsBannerLoaded() override;
  Task<bool> IsBannerLoadedCo() override;
  int getCurrentSuggestBannerAdHeight() override;

  void LoadInterstitial() override { Load(Ads().interad, proxies.inter); }
  // The placement is ignored, since one interstitial object serves them all.
  bool IsInterstitialLoaded(int) override { return UiThread::Ask(IsLoaded(Ads().interad)); }
  Task<bool> IsInterstitialLoadedCo(int) override { return UiThread::Poll(IsLoaded(Ads().interad)); }
  bool ShowInterstitial(int placeid) override { return UiThread::Ask(ShowInter(placeid)); }
  Task<bool> ShowInterstitialCo(int placeid) override { return UiThread::Poll(ShowInter(placeid)); }

  void LoadRewardVideo() override;
  bool IsRewardLoaded() override { return UiThread::Ask(OfRewardAd("isRewardAdLoaded")); }
  Task<bool> IsRewardLoadedCo() override { return UiThread::Poll(OfRewardAd("isRewardAdLoaded")); }
  bool ShowRewardAd() override { return UiThread::Ask(OfRewardAd("showReward")); }
  Task<bool> ShowRewardAdCo() override { return UiThread::Poll(OfRewardAd("showReward")); }

  void LoadOpenAd() override { Load(Ads().openad, proxies.open); }
  bool IsOpenAdLoaded(int) override { return UiThread::Ask(IsLoaded(Ads().openad)); }
  Task<bool> IsOpenAdLoadedCo(int) override { return UiThread::Poll(IsLoaded(Ads().openad)); }
  bool ShowOpenAd(int placeid) override { return UiThread::Ask(ShowOpen(placeid)); }
  Task<bool> ShowOpenAdCo(int placeid) override { return UiThread::Poll(ShowOpen(placeid)); }

  void LoadNativeAd() override;
  bool IsNativeAdLoaded() override;
  platform::JavaObject GetValidNativeAd() override;
  void ReloadNativeAd(platform::JavaObject ad) override;

  void CleanUp() override;

 private:
  using JavaObject = platform::JavaObject;

  // An empty slot means that the ad has not been created, be it too early or switched off.
  struct AdObjects {
    JavaObject adview, interad, nativead, openad;
  };
  // Passed to Java as the listeners of each format's load.
  struct Proxies {
    JavaObject inter, banner, reward, open, native;
  };

  /// Whether the configuration centre has an update on its way.
  bool initialConfigUtility();
  Task<> initializeProcessWaiting(float timeout, Handler<> initializeCallback);
  /// From any thread; only the first call creates the ads.
  void initialAdManager();
  void CreateAdObjects(const JavaObject& mediationListener);

  /// The UI thread fills them in, so the main thread works on a copy.
  AdObjects Ads() const;
  void Keep(JavaObject AdObjects::* slot, JavaObject ad);

  static void Load(const JavaObject& ad, const JavaObject& listener);
  // Each of these is empty when its ad does not exist.
  static UiThread::Question IsLoaded(const JavaObject& ad);
  // Built on the calling thread, where the ad's existence is tested; the call into Java waits
  // until the UI thread runs the question.
  UiThread::Question Show(const JavaObject& ad, const char* method, const char* slot, int placeid) const;
  UiThread::Question ShowInter(int placeid) const { return Show(Ads().interad, "showInterAd", "inter", placeid); }
  UiThread::Question ShowOpen(int placeid) const { return Show(Ads().openad, "showOpenAd", "open", placeid); }
  UiThread::Question OfRewardAd(const char* method) const;

  // Constant after construction, so any thread may read it without the lock.
  const AdConfig config;
  JavaObject activity, admanager;
  Proxies proxies;
  // Mutable, so that the const Ads can lock it.
  mutable std::mutex adsMutex;
  AdObjects ads;
  std::atomic<bool> adCreating = false;
  // Until this is true LoadRewardVideo does nothing, so a load asked for earlier is dropped rather
  // than queued.
  std::atomic<bool> adCreatingFinished = false;
  std::atomic<bool> maxFinished = false;
  std::atomic<BannerSize> preferedBannerSize = BannerSize::Banner_Adaptive;
  // Lets SetPreferedBannerSize notice a call that comes too late, which it logs while still
  // storing the size.
  bool isInitialed = false;
};

}  // namespace radever
