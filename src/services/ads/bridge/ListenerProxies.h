#pragma once

#include "platform/Java.h"
#include "services/ads/bridge/AdListeners.h"

// The Java objects that the SDK calls back. Each raises the events of a listener, which must outlive the bridge.

namespace radever {

platform::JavaObject BannerAdListener(IBannerAdListener& events);
platform::JavaObject InterstitialAdListener(IInterstitialAdListener& events);
platform::JavaObject RewardVideoAdListener(IRewardVideoAdListener& events);
platform::JavaObject UniNativeAdListener(IUniNativeAdListener& events);
platform::JavaObject ConfigCenterUpdateListener(std::function<void()> OnConfigCenterUpdated);
platform::JavaObject MediationInitializeListener(std::function<void()> OnMediationInitialized);
platform::JavaObject AdManagerInitializeListener();

}  // namespace radever
