#pragma once

#include <atomic>
#include <memory>

#include "services/ads/AdConfig.h"
#include "services/ads/IADManager.h"

namespace radever {

class IConfigUtilityClient;

/// Starts the ad SDK and runs its flows. However a flow ends, the next one may begin; a shown ad that never reports its
/// end is given up on after ten seconds of game time.
class ADManager : public virtual IADManager, public virtual Tracked {
 public:
  ADManager();
  ~ADManager() override;

  bool IsAdRemoved() const final { return adRemoved; }
  radever::AdState AdState() const final { return state; }
  void RemoveAd() final;
  void RegisterAdRemoved(Handler<bool> handler) final;
  void UnregisterAdRemoved(const Handler<bool>& handler) final { onAdRemoved.Remove(handler); }

  Task<AdFlowResult> ShowInterstitialADAsync(std::function<bool()> moreCondition, Handler<> onInterStart,
                                             Handler<> onInterEnd) final;
  Task<AdFlowResult> ShowRwdADAsync(Handler<> onRewardStart, Handler<bool> onRewardEnd) final;

  void SetBannerVisibility(bool show, float delay) final;
  int GetBannerHeight() const final;

  void AddCoolDown(int seconds) final { adTimer += static_cast<float>(seconds); }
  void SetCoolDown(float time) final { adTimer = adCoolDown = time; }
  void ResetTimer() final { adTimer = adCoolDown.load(); }
  bool AdCoolingDown() const final;

  bool IsInterLoaded() final;
  bool IsRewardLoaded() final;
  void Update() final;
  void OnAppFocus(bool hasFocus) final;

 protected:
  void StartSdk(const AdConfig& config);
  bool OpenAdReady();
  IConfigUtilityClient& Client() const { return *configClient; }

  // The hooks of the app-open flow; each may be empty.
  std::function<bool()> additionalOpenAdCheck;
  std::function<Task<>()> beforeOpenAd;
  Handler<bool> onOpenAdResult;

 private:
  static constexpr std::string_view ADRemovedKey = "adRemoved";

  /// The end of a shown ad, and whether it earned its reward. Only the first notice counts.
  using Closing = TaskCompletionSource<bool>;
  class FlowScope;
  /// How the wait for a shown ad ended: a failure is passed on once the flow has tidied up.
  struct Watched {
    bool succeed = false;
    std::exception_ptr failure;
  };

  void LoadFormats(const AdConfig& config);
  void LoadInterstitial();
  void LoadRewardVideo();
  void LoadNativeAd();
  void LoadOpenAd();
  // The SDK's notices of an ad's end, on its own thread. They restart the cool-down there.
  void ShowInterEndAsync();
  void ShowRewardEndAsync(bool succeed);
  void ShowOpenEndAsync();
  void Close(Closing ADManager::* closing, bool succeed);

  Task<> OpenAdAsync();
  /// Ten seconds of game time at the most.
  static Task<Watched> Watch(Handler<> onStart, Task<bool> closed);

  void ShowBanner();
  Task<> ApplyBannerWishAfter(float delay);
  Task<> OnOrientationChange();

  // The SDK's thread restarts the cool-down too.
  std::atomic<float> adTimer = 0;
  std::atomic<float> adCoolDown = 0;
  std::unique_ptr<IConfigUtilityClient> configClient;
  radever::AdState state = radever::AdState::None;
  bool adRemoved = false;
  bool openAdOn = false;
  bool showBanner = true;
  Signal<bool> onAdRemoved;
  Closing OnInterAdClosed, OnRewardEnd, OnOpenAdClosed;
};

}  // namespace radever
