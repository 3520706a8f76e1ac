/*
 * Copies a native ad's texts out of the SDK and has the SDK lay its own Android view over the
 * game's layout. CreateHandler comes first, then LoadAd, then the registering of the rectangles;
 * Reset takes the view away again. Work on the Android view is posted to the UI thread, and each
 * posted call shares ownership of the container, so it can outlive this object. The code here
 * touches adview only in those calls, which is why it takes no lock.
 */
#include "services/ads/native/UniNativeAd.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/Inspection.h"
#include "platform/Window.h"
#include "services/ads/bridge/UiThread.h"
#include "services/ads/native/AdHandler.h"

namespace radever {
namespace {

using platform::JavaObject;

// Each getter takes no arguments and gives a text, so a further text needs just a row here and its
// field.
constexpr std::pair<const char*, std::string UniNativeAdBase::*> TextGetters[]{
    {"getAdvertiserName", &UniNativeAdBase::AdvertiserName},
    {"getAdHeadline", &UniNativeAdBase::Headline},
    {"getAdLinkDescription", &UniNativeAdBase::LinkDescription},
    {"getSponsoredTranslation", &UniNativeAdBase::SponsoredTranslation},
    {"getAdTranslation", &UniNativeAdBase::AdTranslation},
    {"getPromotedTranslation", &UniNativeAdBase::PromotedTranslation},
    {"getAdBodyText", &UniNativeAdBase::Body},
    {"getAdCallToAction", &UniNativeAdBase::CallToAction},
    {"getAdSocialContext", &UniNativeAdBase::SocialContext},
    {"getAdChoicesImageUrl", &UniNativeAdBase::AdChoicesImageURL},
    {"getAdChoicesText", &UniNativeAdBase::AdChoicesText},
    {"getAdChoicesLinkUrl", &UniNativeAdBase::AdChoicesLinkURL},
};

}  // namespace

void UniNativeAdBase::CreateHandler(Node& view) { handler = view.Add<AdHandler>(); }

void UniNativeAdBase::LoadAd(JavaObject sdkAd) {
  androidNativeAd = std::move(sdkAd);
  const auto context = CurrentDevice().Java().CurrentActivity().Call<JavaObject>("getApplicationContext");
  // A container that is already there is kept. Reset gives it up, and the next LoadAd then makes
  // one for its ad.
  if (!adContainer) adContainer = std::make_shared<NativeAdContainer>(androidNativeAd, context);
  LoadAdFromData();
}

bool UniNativeAdBase::HasData() const { return androidNativeAd && androidNativeAd.Call<JavaObject>("getNativeAdData"); }

void UniNativeAdBase::LoadAdFromData() {
  // Checked before the data, so a wrong order of calls shows up even with an empty ad.
  if (!handler) throw std::logic_error("The native ad was loaded before it was registered; call CreateHandler first");
  if (!HasData()) return;
  for (const auto& [getter, text] : TextGetters) this->*text = androidNativeAd.Call<std::string>(getter);
  if (SponsoredTranslation.empty()) SponsoredTranslation = "Ad";
}

UniNativeAdBase::ViewRect UniNativeAdBase::GetViewRect(const Node* part) {
  if (!part) return {};
  const Rect rect = ScreenRectOf(*part);
  const int left = std::nearbyint(rect.min.x);
  // Screen y grows upwards here but downwards in Android. In a window 1920 high, a part at (100.4,
  // 300) sized 940 by 340 has its upper edge at 640, so top is 1920 - 640 = 1280, left 100, right
  // 1040 and bottom 1620.
  const int top = std::floor(CurrentDevice().Window().Size().y - rect.Max().y);
  return {left, top, left + static_cast<int>(std::ceil(rect.size.x)),
          top + static_cast<int>(std::nearbyint(rect.size.y))};
}

int UniNativeAdBase::BaseRegisterViewsForInteraction(const Node& rootRect, const Node* mediaViewRect,
                                                     const Node* ctaRect, const Node* iconViewRect,
                                                     const Node* headlineViewRect) const {
  // The icon and the call to action change places between the two parameter lists. All are of one
  // type, so the compiler would not notice a mix-up.
  return RegisterViewsForInteraction(GetViewRect(&rootRect), GetViewRect(mediaViewRect), GetViewRect(iconViewRect),
                                     GetViewRect(ctaRect), GetViewRect(headlineViewRect));
}

int UniNativeAdBase::RegisterViewsForInteraction(ViewRect rootRect, ViewRect mediaViewRect, ViewRect iconViewRect,
                                                 ViewRect ctaRect, ViewRect headlineViewRect) const {
  // -1 means that there was nothing to register; the 0 below says only that the call was handed
  // over, not that a view came of it.
  if (!HasData()) return -1;
  const std::array places{std::pair{"setRootView", rootRect}, std::pair{"setMediaView", mediaViewRect},
                          std::pair{"setIconView", iconViewRect}, std::pair{"setCtaView", ctaRect},
                          std::pair{"setHeadlineView", headlineViewRect}};

  UiThread::Post([&java = CurrentDevice().Java(), container = adContainer, places] {
    const JavaObject activity = java.CurrentActivity();
    const auto content = activity.Call<JavaObject>("findViewById", java.Class("android.R$id").Get<int>("content"));
    const auto populator = container->bridgedNativeAd.Call<JavaObject>("createPopulateHelper");
    for (const auto& [setter, rect] : places) {
      populator.Call(setter, java.New("android.graphics.Rect", rect.left, rect.top, rect.right, rect.bottom));
    }
    // When populate gives nothing, adview stays as it was.
    if (const auto view = populator.Call<JavaObject>("populate", activity, content)) container->adview = view;
  });
  return 0;
}

void UniNativeAdBase::SetViewVisible(bool visible) const {
  if (!adContainer) return;
  UiThread::Post([&java = CurrentDevice().Java(), container = adContainer, visible] {
    const int visibility = java.Class("android.view.View").Get<int>(visible ? "VISIBLE" : "INVISIBLE");
    // Looked up when the call runs, so nothing happens if no view has been populated by then.
    if (container->adview) container->adview.Call("setVisibility", visibility);
  });
}

void UniNativeAdBase::Reset() {
  if (handler) handler->RemoveFromParent();
  if (!adContainer) return;
  // Moving the container out empties adContainer, so a second Reset posts nothing and
  // SetViewVisible returns at once.
  UiThread::Post([container = std::move(adContainer)] {
    const JavaObject& view = container->adview;
    // The parent is fetched before destroy, so finding it does not depend on what destroy does to
    // the view.
    const JavaObject parent = view ? view.Call<JavaObject>("getParent") : JavaObject{};
    if (container->bridgedNativeAd) container->bridgedNativeAd.Call("destroy");
    if (parent) parent.Call("removeView", view);
  });
}

std::string UniNativeAdBase::ToString() const {
  return fmt::format("[NativeAd: AdvertiserName={}, Body={}", AdvertiserName, Body);
}

}  // namespace radever
