/*
 * Carries the client's calls over to the Java ad objects. Simple calls run on the calling thread
 * through CallIfPresent, which turns a missing ad or a Java failure into a default answer.
 * Interstitial, app-open and rewarded ads are loaded and shown through the UI thread instead,
 * either posted without an answer or as a Question that UiThread asks or polls. Rewarded ads have
 * no object of their own here and go through admanager.
 */
#include "services/ads/bridge/ConfigUtilityClient.h"

#include "platform/Log.h"

namespace radever {
namespace {

using platform::JavaObject;

/// A call on this thread. An ad that is missing, or that fails, answers nothing: no screen depends on an ad.
template <class Result = void, class... Args>
Result CallIfPresent(const JavaObject& ad, std::string_view method, Args... args) {
  try {
    if (ad) return ad.Call<Result>(method, args...);
  } catch (const platform::JavaError& failure) {
    Log::Error("The ad SDK's {} failed: {}", method, failure.what());
  }
  // Gives 0, false or a default object, and is valid for void too.
  return Result();
}

UiThread::Question Missing() {
  Log::Info("initial error");
  return {};
}

}  // namespace

void ConfigUtilityClient::UpdateOrientation(int targetOri) {
  // Both steps share one task, so the banner is placed only after the manager has heard of the new
  // orientation.
  UiThread::Post([this, targetOri] {
    admanager.Call("onOritationChange", targetOri);
    ForceUpdateBannerPosition(BannerPosition::Bottom);
  });
}

int ConfigUtilityClient::getSuggestBannerAdHeight() {
  return CallIfPresent<int>(admanager, "getSuggestBannerAdHeight");
}

void ConfigUtilityClient::ShowBanner(int, BannerPosition pos) {
  ForceUpdateBannerPosition(pos);
  CallIfPresent(Ads().adview, "load", proxies.banner);
}

void ConfigUtilityClient::SetBannerVisibility(bool show) { CallIfPresent(Ads().adview, "setVisibility", show); }

void ConfigUtilityClient::SetBannerVisibility(bool show, bool autopause) {
  CallIfPresent(Ads().adview, "setVisibility", show, autopause);
}

void ConfigUtilityClient::SetPreferedBannerSize(BannerSize size) {
  preferedBannerSize = size;
  if (isInitialed) Log::Error("SetPreferedBannerSize should called before ConfigUtilityClient.initialize()");
}

void ConfigUtilityClient::ForceUpdateBannerPosition(BannerPosition pos) {
  CallIfPresent(Ads().adview, "setPosition", static_cast<int>(pos));
}

bool ConfigUtilityClient::IsBannerLoaded() { return Ads().adview && UiThread::Ask(IsLoaded(Ads().adview)); }

Task<bool> ConfigUtilityClient::IsBannerLoadedCo() {
  if (Ads().adview) co_return co_await UiThread::Poll(IsLoaded(Ads().adview));
  // A frame passes even without a banner, so a caller that repeats the question cannot spin within
  // one frame.
  co_await NextFrame();
  co_return false;
}

int ConfigUtilityClient::getCurrentSuggestBannerAdHeight() {
  return CallIfPresent<int>(Ads().adview, "getSuggestHeight");
}

void ConfigUtilityClient::LoadRewardVideo() {
  if (adCreatingFinished) UiThread::Post([this] { admanager.Call("loadRewardAd", proxies.reward); });
}

void ConfigUtilityClient::LoadNativeAd() { CallIfPresent(Ads().nativead, "load", proxies.native); }
bool ConfigUtilityClient::IsNativeAdLoaded() { return CallIfPresent<bool>(Ads().nativead, "isLoaded"); }
JavaObject ConfigUtilityClient::GetValidNativeAd() {
  return CallIfPresent<JavaObject>(Ads().nativead, "getFirstValidAd");
}

void ConfigUtilityClient::ReloadNativeAd(JavaObject ad) {
  if (ad) UiThread::Post([ad] { ad.Call("reload"); });
}

void ConfigUtilityClient::CleanUp() {
  CallIfPresent(Ads().adview, "destroy");
  UiThread::Ask([this] {
    // The steps keep the order of Android's own lifecycle. The true below is just the answer that
    // Ask expects.
    for (const char* step : {"onPause", "onStop", "onDestroy"}) admanager.Call(step, activity);
    return true;
  });
}

void ConfigUtilityClient::Load(const JavaObject& ad, const JavaObject& listener) {
  if (ad) UiThread::Post([ad, listener] { ad.Call("load", listener); });
}

UiThread::Question ConfigUtilityClient::IsLoaded(const JavaObject& ad) {
  if (!ad) return Missing();
  return [ad] { return ad.Call<bool>("isLoaded"); };
}

UiThread::Question ConfigUtilityClient::Show(const JavaObject& ad, const char* method, const char* slot,
                                             int placeid) const {
  if (!ad) return Missing();
  // The ad itself only proves that there is something to show; admanager does the showing. The
  // pointers are copied, not their text, so method and slot must be literals or live as long as
  // the question.
  return [=, this] { return admanager.Call<bool>(method, slot, placeid); };
}

UiThread::Question ConfigUtilityClient::OfRewardAd(const char* method) const {
  // Stands in for the null test, as rewarded ads have no object in AdObjects.
  if (!adCreatingFinished) return {};
  return [=, this] { return admanager.Call<bool>(method); };
}

}  // namespace radever
