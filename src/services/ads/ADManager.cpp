/*
 * Runs the interstitial, rewarded and app-open flows as coroutines over the ad SDK's client. A
 * flow passes its guards, takes a FlowScope that keeps the others out, renews its completion
 * source, asks the client to show and waits in Watch. The SDK's end notices complete that source
 * through Close, on the main thread. StartSdk has to come first, since the flows use the client
 * without a null check. Its host component brings in the frames that run the cool-down down and
 * the focus changes that start app-open ads.
 */
#include "services/ads/ADManager.h"

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "services/ads/bridge/ConfigUtilityClient.h"
#include "services/ads/bridge/DummyConfigUtilityClient.h"

namespace radever {
namespace {

constexpr int PlaceId = 0;
constexpr auto CloseTimeout = 10s;
constexpr int HeightWithoutSdk = 200;

/// Passes the frames and the changes of focus on to the manager.
class ADManagerHost final : public Component {
 public:
  explicit ADManagerHost(ADManager& adManager) : adManager(adManager) {}

 private:
  void OnUpdate() override { adManager->Update(); }
  void OnFocus(bool focused) override { adManager->OnAppFocus(focused); }

  Ref<ADManager> adManager;
};

}  // namespace

// Holds the state at the given flow for one scope. Each way out of a coroutine runs the
// destructor, so an early AdNotLoaded or an exception cannot leave IsAdShowing stuck at true.
class ADManager::FlowScope {
 public:
  FlowScope(ADManager& manager, radever::AdState flow) : manager(manager) { manager.state = flow; }
  FlowScope(const FlowScope&) = delete;
  ~FlowScope() {
    // The manager can be destroyed while a flow is suspended, hence the test.
    if (manager) manager->state = AdState::None;
  }

 private:
  Ref<ADManager> manager;
};

ADManager::ADManager() = default;
ADManager::~ADManager() = default;

void ADManager::StartSdk(const AdConfig& config) {
  adRemoved = CurrentDevice().Preferences().GetInt(ADRemovedKey, 0) == 1;
  // This also fills the timer, so a cool-down of 30 holds back the first interstitial for thirty
  // seconds of game time.
  SetCoolDown(config.adCoolDown);
  if (CurrentDevice().IsDevelopment()) {
    configClient = std::make_unique<DummyConfigUtilityClient>();
  } else {
    configClient = std::make_unique<ConfigUtilityClient>(config);
  }
  if (config.banner) configClient->SetPreferedBannerSize(BannerSize::Banner_Adaptive);

  Node& hostNode = Scene::CreateNode("ADManagerHost");
  hostNode.KeepAcrossScenes();
  try {
    configClient->initialize(hostNode.Add<ADManagerHost>(*this), {this, [this, config] { LoadFormats(config); }});
  } catch (const platform::JavaError& failure) {
    Log::Error("The game goes on without ads, because their SDK did not start: {}", failure.what());
  }
  openAdOn = config.open;
}

void ADManager::LoadFormats(const AdConfig& config) {
  if (config.banner) ShowBanner();
  if (config.inter) LoadInterstitial();
  if (config.reward) LoadRewardVideo();
  if (config.native) LoadNativeAd();
  if (config.open) LoadOpenAd();
}

void ADManager::LoadInterstitial() {
  configClient->LoadInterstitial();
  configClient->interadListener.OnDismiss.Add([this] { ShowInterEndAsync(); });
}

void ADManager::LoadRewardVideo() {
  configClient->LoadRewardVideo();
  // The reward notice precedes the dismissal and the first result wins: a finished video gives
  // true and the later false is ignored, while one closed early gives only false.
  configClient->rewardListener.OnFinishWithReward.Add([this] { ShowRewardEndAsync(true); });
  configClient->rewardListener.OnDismiss.Add([this] { ShowRewardEndAsync(false); });
}

void ADManager::LoadNativeAd() {
  configClient->LoadNativeAd();
  auto& listener = configClient->nativeListener;
  listener.OnSuccess.Add([] { Log::Error("NativeAd Loaded Success {}", ""); });
  listener.OnFailure.Add(
      [](const AdErrorEventArgs& error) { Log::Error("NativeAd Loaded Failure {}", error.ErrorMsg); });
}

void ADManager::LoadOpenAd() {
  configClient->openadListener.OnDismiss.Add([this] { ShowOpenEndAsync(); });
  configClient->LoadOpenAd();
}

void ADManager::ShowInterEndAsync() {
  ResetTimer();
  Close(&ADManager::OnInterAdClosed, true);
}

void ADManager::ShowRewardEndAsync(bool succeed) {
  ResetTimer();
  Close(&ADManager::OnRewardEnd, succeed);
}

void ADManager::ShowOpenEndAsync() { Close(&ADManager::OnOpenAdClosed, true); }

void ADManager::Close(Closing ADManager::* closing, bool succeed) {
  // The member is looked up when the posted task runs, so the result goes to the source current at
  // that moment. Setting it on a copy keeps the call valid if the resumed flow replaces the
  // member.
  PostToMainThread(Handler<>{this, [=, this] { Closing{this->*closing}.TrySetResult(succeed); }});
}

// Catches whatever the start handler or the wait throws and hands it back as a value, so that
// callers can run their end handlers before rethrowing. On a timeout succeed stays false.
Task<ADManager::Watched> ADManager::Watch(Handler<> onStart, Task<bool> closed) {
  Watched watched;
  try {
    onStart();
    if (co_await CompletesBefore(closed, Delay(CloseTimeout))) {
      watched.succeed = closed.Result();
    } else {
      Log::Error("Ad timeout");
    }
  } catch (...) {
    watched.failure = std::current_exception();
  }
  co_return watched;
}

Task<AdFlowResult> ADManager::ShowInterstitialADAsync(std::function<bool()> moreCondition, Handler<> onInterStart,
                                                      Handler<> onInterEnd) {
  if (adRemoved) co_return AdFlowResult::AdRemoved;
  if (IsAdShowing()) co_return AdFlowResult::OtherAdIsShowing;
  // A refused condition gives Completed as well, without calling either handler, so the result
  // alone does not prove that an ad was seen.
  if ((moreCondition && !moreCondition()) || CurrentDevice().IsDevelopment()) co_return AdFlowResult::Completed;
  if (AdCoolingDown()) co_return AdFlowResult::AdCoolingDown;

  const FlowScope flow{*this, AdState::Inter};
  // Renewed before the show: the old source may already hold the last ad's result and would then
  // end the wait at once.
  OnInterAdClosed = {};
  if (!configClient->ShowInterstitial(PlaceId)) co_return AdFlowResult::AdNotLoaded;
  ResetTimer();
  const Watched watched = co_await Watch(onInterStart, OnInterAdClosed.GetTask());
  onInterEnd();
  if (watched.failure) std::rethrow_exception(watched.failure);
  co_return AdFlowResult::Completed;
}

Task<AdFlowResult> ADManager::ShowRwdADAsync(Handler<> onRewardStart, Handler<bool> onRewardEnd) {
  // Neither the removal of ads nor the cool-down is tested here, so neither holds back a rewarded
  // ad.
  if (IsAdShowing()) co_return AdFlowResult::OtherAdIsShowing;
  if (CurrentDevice().IsDevelopment()) co_return AdFlowResult::Completed;

  Watched watched;
  {
    // This scope ends before onRewardEnd runs, so that handler may already start another ad.
    const FlowScope flow{*this, AdState::Reward};
    OnRewardEnd = {};
    if (!configClient->ShowRewardAd()) co_return AdFlowResult::AdNotLoaded;
    ResetTimer();
    watched = co_await Watch(onRewardStart, OnRewardEnd.GetTask());
  }
  onRewardEnd(watched.succeed);
  if (watched.failure) std::rethrow_exception(watched.failure);
  co_return watched.succeed ? AdFlowResult::Completed : AdFlowResult::AdNotCompleted;
}

void ADManager::OnAppFocus(bool hasFocus) {
  if (hasFocus) OpenAdAsync().Forget();
}

Task<> ADManager::OpenAdAsync() {
  if (CurrentDevice().IsDevelopment() || adRemoved || !openAdOn || AdCoolingDown() || IsAdShowing()) co_return;
  if (additionalOpenAdCheck && !additionalOpenAdCheck()) co_return;

  bool shown = false;
  std::exception_ptr failure;
  {
    const FlowScope flow{*this, AdState::Open};
    try {
      if (beforeOpenAd) co_await beforeOpenAd();
      OnOpenAdClosed = {};
      shown = co_await configClient->ShowOpenAdCo(PlaceId);
    } catch (...) {
      failure = std::current_exception();
    }
    // Only the failure is taken over: an ad whose end was never reported still counts as shown and
    // restarts the cool-down.
    if (shown) failure = (co_await Watch({}, OnOpenAdClosed.GetTask())).failure;
  }
  // Also after a failure, so that the panel before the ad goes.
  onOpenAdResult(shown);
  if (shown) ResetTimer();
  if (failure) std::rethrow_exception(failure);
}

bool ADManager::IsInterLoaded() { return configClient->IsInterstitialLoaded(PlaceId); }
bool ADManager::IsRewardLoaded() { return configClient->IsRewardLoaded(); }
bool ADManager::OpenAdReady() { return configClient->IsOpenAdLoaded(PlaceId); }

void ADManager::Update() {
  if (adTimer > 0) adTimer -= Time::Delta();
}

bool ADManager::AdCoolingDown() const {
  const float left = adTimer;
  Log::Error("CoolingDown:{}", left);
  return left > 0;
}

void ADManager::RemoveAd() {
  adRemoved = true;
  CurrentDevice().Preferences().SetInt(ADRemovedKey, 1);
  onAdRemoved(true);
  configClient->SetBannerVisibility(false);
}

void ADManager::RegisterAdRemoved(Handler<bool> handler) {
  onAdRemoved.Add(handler);
  handler(adRemoved);
}

void ADManager::ShowBanner() {
  if (adRemoved) return;
  configClient->SetBannerVisibility(showBanner);
  configClient->ShowBanner(PlaceId, BannerPosition::Bottom);
  OnOrientationChange().Forget();
}

Task<> ADManager::OnOrientationChange() {
  co_await NextFrame();
  const Vec2i screen = CurrentDevice().Window().Size();
  configClient->UpdateOrientation(screen.x > screen.y ? 2 : 1);
}

void ADManager::SetBannerVisibility(bool show, float delay) {
  if (show && adRemoved) return;
  showBanner = show;
  ApplyBannerWishAfter(delay).Forget();
}

Task<> ADManager::ApplyBannerWishAfter(float delay) {
  if (delay != 0) co_await Delay(Seconds{delay});
  // Uses the wish as it stands after the delay, so the latest call wins: show after 2 seconds,
  // then hide at once, and the banner stays hidden.
  configClient->SetBannerVisibility(showBanner && !adRemoved);
}

int ADManager::GetBannerHeight() const {
  return configClient ? configClient->getSuggestBannerAdHeight() : HeightWithoutSdk;
}

}  // namespace radever
