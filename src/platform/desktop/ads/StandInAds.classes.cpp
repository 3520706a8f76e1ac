#include "platform/desktop/ads/StandInAds.h"

// The SDK's Java classes, as tables of calls on the stand-in.

namespace radever::platform {
namespace {

using Members = DesktopJava::Members;

constexpr auto Answer = DesktopJava::Answer;
// Any other position puts the banner at the bottom.
constexpr int TopPosition = 1;

/// A method that answers nothing.
DesktopJava::Method Do(std::function<void(const JavaArgs&)> action) {
  // Wraps an action without a result, so that the caller still gets an empty value back.
  return [action = std::move(action)](const JavaArgs& args) {
    action(args);
    return JavaValue{};
  };
}

/// Adds methods that a desktop has no use for.
Members Ignoring(std::initializer_list<const char*> methods, Members members = {}) {
  // A name that is already in the table keeps its method, since emplace does not overwrite.
  for (const char* name : methods) members.methods.emplace(name, Answer({}));
  return members;
}

Gpu::Area AreaOf(const JavaObject& rect) {
  // Turns edges into a corner and a size: left 10, top 20, right 110 and bottom 70 give 100 by 50
  // at (10, 20).
  const int left = rect.Get<int>("left"), top = rect.Get<int>("top");
  return {left, top, rect.Get<int>("right") - left, rect.Get<int>("bottom") - top};
}

}  // namespace

void StandInAds::DefineConfigUtility() {
  const auto setListener = Do([this](const JavaArgs& args) {
    const std::scoped_lock lock(mutex);
    configListener = Argument<JavaObject>(args, 0);
  });
  const auto checkForUpdate = [this](const JavaArgs&) {
    const std::scoped_lock lock(mutex);
    // The listener is copied into the task while the lock is held, so the task needs no lock when
    // it runs. The game gets its answer at once and the callback separately.
    if (configUpdateComing) java.Post(Thread, [listener = configListener] { listener.Call("onConfigCenterUpdated"); });
    return configUpdateComing;
  };
  const JavaObject centre = java.MakeObject("com.utility.config.ConfigCenter",
                                            {.methods = {{"setOnConfigCenterUpdateListener", setListener}}});
  const Members utility{.methods = {{"getConfigCenter", Answer(centre)}, {"checkConfigUD", checkForUpdate}}};
  const JavaObject instance = java.MakeObject("com.utility.ConfigUtility", Ignoring({"initialize"}, utility));
  java.DefineClass("com.utility.ConfigUtility", {.methods = {{"getInstance", Answer(instance)}}});
}

void StandInAds::DefineAdManager() {
  // Makes the method that shows one format's card; it answers false if the card cannot go up.
  const auto show = [this](Format format) { return [this, format](const JavaArgs&) { return ShowCard(format); }; };
  const auto setMediationListener = Do([this](const JavaArgs& args) {
    const std::scoped_lock lock(mutex);
    mediationListener = Argument<JavaObject>(args, 0);
  });
  // The manager has no getter for this ad, so the result is dropped here. The object is still
  // needed in its slot, because every callback passes it as the first argument.
  MakeAd(Format::Rewarded, "com.utility.ad.rewarded.RewardedAd");
  const Members manager{
      .methods = {
          {"setMediationInitListener", setMediationListener},
          {"getInterstitialAd", Answer(MakeAd(Format::Interstitial, "com.utility.ad.interstitial.InterstitialAd"))},
          {"getOpenAd", Answer(MakeAd(Format::AppOpen, "com.utility.ad.open.OpenAd"))},
          {"getUniNativeAd", Answer(MakeNativeLoader())},
          {"loadRewardAd", Do([this](const JavaArgs& args) { Load(Format::Rewarded, Argument<JavaObject>(args, 0)); })},
          {"isRewardAdLoaded", [this](const JavaArgs&) { return IsLoaded(Format::Rewarded); }},
          {"showReward", show(Format::Rewarded)},
          {"showInterAd", show(Format::Interstitial)},
          {"showOpenAd", show(Format::AppOpen)},
          {"getSuggestBannerAdHeight", [this](const JavaArgs&) { return BannerHeight(); }},
      }};
  java.DefineClass(
      "com.utility.ad.AdManager",
      Ignoring({"addTestDevices", "enableAttributionReport", "enableAnalyticsReport", "setPreferedBannerSize",
                "onOritationChange", "onCreate", "onStart", "onResume", "onPause", "onStop", "onDestroy"},
               manager));
}

JavaObject StandInAds::MakeAd(Format format, const char* className, Members members) {
  // These two replace any methods of the same name that were passed in, so loading works alike for
  // all formats. A second call for a format would replace the ad that its callbacks carry.
  members.methods["load"] = Do([this, format](const JavaArgs& args) { Load(format, Argument<JavaObject>(args, 0)); });
  members.methods["isLoaded"] = [this, format](const JavaArgs&) { return IsLoaded(format); };
  return slots.at(format).ad = java.MakeObject(className, std::move(members));
}

void StandInAds::DefineBannerView() {
  constexpr const char* ClassName = "com.utility.ad.view.AdViewClient";
  // Changes to the banner go through ChangeViews, which takes the lock and asks for a redraw.
  const auto setPosition =
      Do([this](const JavaArgs& args) { ChangeViews([&] { bannerAtTop = Argument<int>(args, 0) == TopPosition; }); });
  const auto setVisibility =
      Do([this](const JavaArgs& args) { ChangeViews([&] { bannerVisible = Argument<bool>(args, 0); }); });
  // Destroying the banner only hides it. The object and its loaded state remain, so setting it
  // visible brings it back.
  const JavaObject view =
      MakeAd(Format::Banner, ClassName,
             {.methods = {
                  {"setPosition", setPosition},
                  {"setVisibility", setVisibility},
                  {"getSuggestHeight", [this](const JavaArgs&) { return BannerHeight(); }},
                  {"destroy", Do([this](const JavaArgs&) { ChangeViews([&] { bannerVisible = false; }); })},
              }});
  // The constructor answers the one view made above, so however many the game creates, they all
  // steer the same banner.
  java.DefineClass(ClassName, {.methods = {{DesktopJava::Constructor, Answer(view)}}});
}

void StandInAds::DefineReporters() {
  constexpr const char* Analytics = "com.utility.ad.AnalyticsReporter";
  constexpr const char* Events = "com.utility.ke.report.KeEventsReporter";
  // An object without methods is enough here, as the game only has to be able to construct it.
  java.DefineClass(Analytics, {.methods = {{DesktopJava::Constructor, Answer(java.MakeObject(Analytics, {}))}}});
  const JavaObject reporter = java.MakeObject(Events, Ignoring({"logEventInJsonType"}));
  java.DefineClass(Events, {.methods = {{"getInstance", Answer(reporter)}}});
}

JavaObject StandInAds::MakeNativeLoader() {
  // Each call makes a new ad while the format is loaded, and answers null otherwise.
  const auto firstValid = [this](const JavaArgs&) { return IsLoaded(Format::Native) ? MakeNativeAd() : JavaObject{}; };
  return MakeAd(Format::Native, "com.utility.ad.nativead.UniNativeAd", {.methods = {{"getFirstValidAd", firstValid}}});
}

JavaObject StandInAds::MakeNativeAd() {
  Members members{.methods = {
                      {"getNativeAdData", Answer(java.MakeObject("com.utility.ad.nativead.NativeAdData", {}))},
                      {"createPopulateHelper", [this](const JavaArgs&) { return MakePopulateHelper(); }},
                      {"isLoaded", Answer(true)},
                      {"hasIcon", Answer(true)},
                  }};
  // The keys are already the getters' names. The texts are written only during construction, so
  // reading them takes no lock.
  for (const auto& [getter, text] : nativeTexts) members.methods[getter] = Answer(text);
  return java.MakeObject("com.utility.ad.nativead.NativeAd",
                         Ignoring({"reload", "destroy", "getAdLinkDescription", "getSponsoredTranslation",
                                   "getAdTranslation", "getPromotedTranslation", "getAdSocialContext",
                                   "getAdChoicesImageUrl", "getAdChoicesText", "getAdChoicesLinkUrl"},
                                  members));
}

JavaObject StandInAds::MakePopulateHelper() {
  // The setters and populate share this draft, which lives as long as any of them does.
  const auto view = std::make_shared<NativeView>();
  // Makes a setter for one of the two areas, chosen by a pointer to the member.
  const auto place = [view](Gpu::Area NativeView::* part) {
    return Do([view, part](const JavaArgs& args) { (*view).*part = AreaOf(Argument<JavaObject>(args, 0)); });
  };
  // Populate passes a copy of the draft, so moving an area afterwards does not affect a view
  // already made. Both areas should therefore be set first.
  const Members helper{.methods = {
                           {"setMediaView", place(&NativeView::media)},
                           {"setIconView", place(&NativeView::icon)},
                           {"populate", [this, view](const JavaArgs&) { return MakeNativeView(*view); }},
                       }};
  return java.MakeObject("com.utility.ad.nativead.PopulateHelper",
                         Ignoring({"setRootView", "setCtaView", "setHeadlineView"}, helper));
}

JavaObject StandInAds::MakeNativeView(NativeView view) {
  int number = 0;
  // The change runs before ChangeViews returns, so the number is ready for the closures below. The
  // screen's size is kept with the areas so that they can be refitted after a resize. Numbers only
  // go up, so a removed view's number is not given out again.
  ChangeViews([&] {
    view.screen = screen;
    number = ++nativeViewsMade;
    nativeViews[number] = view;
  });

  const auto removeView = Do([this, number](const JavaArgs&) { ChangeViews([&] { nativeViews.erase(number); }); });
  const auto setVisibility = Do([this, number](const JavaArgs& args) {
    // Every value other than VISIBLE hides the view.
    const bool visible = Argument<int>(args, 0) == java.Class("android.view.View").Get<int>("VISIBLE");
    ChangeViews([&] {
      // Without this check the index would create a new, empty view for a number that was already
      // removed.
      if (nativeViews.contains(number)) nativeViews[number].visible = visible;
    });
  });
  // A view is taken down through its parent. The argument is ignored, as each view has a parent of
  // its own that knows its number.
  const JavaObject parent = java.MakeObject("android.view.ViewGroup", {.methods = {{"removeView", removeView}}});
  return java.MakeObject("android.view.View",
                         {.methods = {{"getParent", Answer(parent)}, {"setVisibility", setVisibility}}});
}

}  // namespace radever::platform
