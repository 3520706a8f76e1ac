/*
 * Turns calls from the SDK's Java listeners into the game's own events. Each public function pairs
 * the name of a Java interface with a table from method name to C++ callback, and Proxy has the
 * platform build the Java object from the two. Raise makes the entries that need no arguments; the
 * others read theirs by position. The names are plain text, so the compiler does not notice one
 * that no longer fits the Java side.
 */
#include "services/ads/bridge/ListenerProxies.h"

#include "engine/Engine.h"
#include "platform/Log.h"

namespace radever {
namespace {

using platform::JavaArgs;
using platform::JavaCallbacks;
using platform::JavaObject;

JavaObject Proxy(std::string_view interface, JavaCallbacks callbacks) {
  return CurrentDevice().Java().Proxy(interface, std::move(callbacks));
}

// Callers pass std::cref of a listener's event, so the event itself is raised, with the handlers
// it has at that time, and not a copy made when the proxy was built. The note, if there is one, is
// logged first.
JavaCallbacks::mapped_type Raise(std::function<void()> event, std::string note = {}) {
  return [event = std::move(event), note = std::move(note)](const JavaArgs&) {
    if (!note.empty()) Log::Info(note);
    event();
  };
}

std::string TextAt(const JavaArgs& args, size_t index) { return platform::JavaCast<std::string>(args.at(index)); }

// For onShow, argument 1 is taken as the source and argument 2 as the id; argument 0 is not read.
JavaCallbacks FullScreenCallbacks(IInterstitialAdListener& events, std::string_view loaded, std::string_view failed) {
  return {
      {"onSuccess", Raise(std::cref(events.OnSuccess), std::string{loaded})},
      {"onFailure", Raise(std::cref(events.OnFailure), std::string{failed})},
      {"onShow",
       [&events](const JavaArgs& args) { events.OnShow({.Source = TextAt(args, 1), .Id = TextAt(args, 2)}); }},
      {"onClick", Raise(std::cref(events.OnClick))},
      {"onDismiss", Raise(std::cref(events.OnDismiss))},
  };
}

}  // namespace

JavaObject BannerAdListener(IBannerAdListener& events) {
  return Proxy("com.utility.ad.view.AdViewListener",
               {{"onSuccess", Raise(std::cref(events.OnSuccess), "banner ad loaded")},
                {"onFailure", Raise(std::cref(events.OnFailure))},
                {"onClick", Raise(std::cref(events.OnClick))}});
}

JavaObject InterstitialAdListener(IInterstitialAdListener& events) {
  return Proxy("com.utility.ad.interstitial.InterstitialAdListener",
               FullScreenCallbacks(events, "inter ad loaded", "inter ad failed to load"));
}

JavaObject RewardVideoAdListener(IRewardVideoAdListener& events) {
  JavaCallbacks callbacks = FullScreenCallbacks(events, "reward ad loaded", "reward ad failed to load");
  // Added to the shared table, since the full-screen callbacks have no entry for a reward.
  callbacks["onFinishWithReward"] = Raise(std::cref(events.OnFinishWithReward));
  return Proxy("com.utility.ad.rewarded.RewardedAdListener", std::move(callbacks));
}

JavaObject UniNativeAdListener(IUniNativeAdListener& events) {
  return Proxy("com.utility.ad.nativead.UniNativeAdListener",
               {{"onSuccess", Raise(std::cref(events.OnSuccess))},
                {"onFailure", [&events](const JavaArgs& args) { events.OnFailure({.ErrorMsg = TextAt(args, 1)}); }},
                {"onClick", Raise(std::cref(events.OnClick))},
                {"onShow", Raise(std::cref(events.OnShow))},
                {"onMediaDownloaded", Raise(std::cref(events.OnMediaDownloaded))}});
}

JavaObject ConfigCenterUpdateListener(std::function<void()> OnConfigCenterUpdated) {
  // The $ is how Java names a nested type: OnConfigCenterUpdateListener inside ConfigCenter.
  return Proxy("com.utility.config.ConfigCenter$OnConfigCenterUpdateListener",
               {{"onConfigCenterUpdated", Raise(std::move(OnConfigCenterUpdated), "config center update successful")}});
}

JavaObject MediationInitializeListener(std::function<void()> OnMediationInitialized) {
  return Proxy("com.utility.ad.MediationInitializeListener",
               {{"onMediationInitialized", Raise(std::move(OnMediationInitialized), "Mediation Initialized")}});
}

// The table is empty, so no event of the game hangs on this one.
JavaObject AdManagerInitializeListener() { return Proxy("com.utility.ad.AdManagerInitializeListener", {}); }

}  // namespace radever
