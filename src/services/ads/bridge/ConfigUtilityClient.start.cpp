/*
 * Starts the ad SDK and reports when its ads can be asked for. After the Java side is set up, a
 * routine on the host waits for two flags: adCreatingFinished, set on the UI thread, and
 * maxFinished, set by the mediation listener. Creation is begun by whichever comes first, a config
 * update or the end of the wait for one, and adCreating lets only the first through. Without a
 * host nothing is waited for.
 */
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "platform/Log.h"
#include "services/ads/bridge/ConfigUtilityClient.h"
#include "services/ads/bridge/ListenerProxies.h"

namespace radever {
namespace {
// In seconds of game time.
constexpr float ConfigCenterPatience = 3;
// Added to the first wait, not counted from the creation: with a host the wait ends just after 3 +
// 3 = 6 seconds at the latest when an update is coming, and just after 0 + 3 = 3 when none is.
constexpr float MediationPatience = 3;
}  // namespace

void ConfigUtilityClient::initialize(Ref<Component> host, Handler<> initializeCallback) {
  isInitialed = true;
  CurrentDevice().Java().SetDebugOutput(false);
  activity = CurrentDevice().Java().CurrentActivity();
  const bool updateComing = initialConfigUtility();

  if (host) {
    host->StartRoutine(initializeProcessWaiting(updateComing ? ConfigCenterPatience : 0, std::move(initializeCallback)))
        .Forget();
  } else {
    initialAdManager();
    initializeCallback();
  }
}

bool ConfigUtilityClient::initialConfigUtility() {
  platform::Device& device = CurrentDevice();
  const auto utility = device.Java().Class("com.utility.ConfigUtility").Call<JavaObject>("getInstance");
  admanager = device.Java().Class("com.utility.ad.AdManager");
  for (const auto& id : device.Settings().at("adTestDevices")) admanager.Call("addTestDevices", id.get<std::string>());
  utility.Call("initialize", activity, device.Setting("companyDomain"), config.LocalConfig());
  admanager.Call("enableAttributionReport", true);
  admanager.Call("enableAnalyticsReport", device.Java().New("com.utility.ad.AnalyticsReporter"));

  proxies = {.inter = InterstitialAdListener(interadListener),
             .banner = BannerAdListener(bannerListener),
             .reward = RewardVideoAdListener(rewardListener),
             .open = InterstitialAdListener(openadListener),
             .native = UniNativeAdListener(nativeListener)};
  const JavaObject onUpdate = ConfigCenterUpdateListener([this] {
    Log::Info("call initial Admanager in callback");
    initialAdManager();
  });
  // Set before checkConfigUD is called, so an update reported from then on reaches
  // initialAdManager.
  utility.Call<JavaObject>("getConfigCenter").Call("setOnConfigCenterUpdateListener", onUpdate);
  return utility.Call<bool>("checkConfigUD", activity);
}

Task<> ConfigUtilityClient::initializeProcessWaiting(float timeout, Handler<> initializeCallback) {
  bool createdHere = false;
  for (float elapsed = 0; !adCreatingFinished || !maxFinished;) {
    co_await NextFrame();
    elapsed += Time::Delta();
    // The exchange makes this a single try. If the update's callback was here first,
    // initialAdManager returns at once.
    if (elapsed > timeout && !std::exchange(createdHere, true)) {
      Log::Info("timeout for wait config update");
      initialAdManager();
    }
    if (elapsed > timeout + MediationPatience) {
      Log::Info("final timeout for wait initialAdManager");
      // Both flags are forced so that the loop ends and the callback runs even if the SDK never
      // answers.
      adCreatingFinished = maxFinished = true;
    }
  }
  initializeCallback();
}

void ConfigUtilityClient::initialAdManager() {
  Log::Info("Enter initialAdManager");
  // The flag stays set after the failure below too, so creation is not tried again and a waiting
  // routine ends by its final timeout.
  if (adCreating.exchange(true)) return;

  try {
    admanager.Call("setPreferedBannerSize", static_cast<int>(preferedBannerSize.load()));
  } catch (const platform::JavaError& failure) {
    Log::Error("The ads cannot be created: {}", failure.what());
    return;
  }
  const JavaObject mediationListener = MediationInitializeListener([this] {
    Log::Info("max finished");
    maxFinished = true;
  });
  UiThread::Post([this, mediationListener] {
    try {
      CreateAdObjects(mediationListener);
    } catch (const platform::JavaError& failure) {
      Log::Error("The ads could not all be created: {}", failure.what());
    }
    // Outside the try, so a JavaError half way through still ends this half of the wait; the ads
    // kept before it remain.
    adCreatingFinished = true;
  });
}

void ConfigUtilityClient::CreateAdObjects(const JavaObject& mediationListener) {
  admanager.Call("setMediationInitListener", mediationListener);
  admanager.Call("onCreate", activity);
  if (config.inter) Keep(&AdObjects::interad, admanager.Call<JavaObject>("getInterstitialAd", "inter"));
  if (config.banner) {
    const int position = static_cast<int>(BannerPosition::Bottom);
    Keep(&AdObjects::adview,
         CurrentDevice().Java().New("com.utility.ad.view.AdViewClient", "banner", activity, position));
  }
  if (config.native) Keep(&AdObjects::nativead, admanager.Call<JavaObject>("getUniNativeAd", "native"));
  if (config.open) Keep(&AdObjects::openad, admanager.Call<JavaObject>("getOpenAd", "open"));
  admanager.Call("onStart", activity);
  admanager.Call("onResume", activity);
}

ConfigUtilityClient::AdObjects ConfigUtilityClient::Ads() const {
  const std::scoped_lock lock{adsMutex};
  return ads;
}

void ConfigUtilityClient::Keep(JavaObject AdObjects::* slot, JavaObject ad) {
  // Ads() copies the handles under the same lock, so a reader on another thread cannot meet one
  // that is half written.
  const std::scoped_lock lock{adsMutex};
  ads.*slot = std::move(ad);
}

}  // namespace radever
