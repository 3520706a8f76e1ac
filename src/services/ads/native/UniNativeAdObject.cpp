/*
 * Fills a view in the game with an ad's texts and lets the SDK draw over the same layout. Loading
 * replaces the held ad, registers the view's parts with it and then writes the labels, while
 * showing and hiding switch the game's view and the SDK's together.
 */
#include "services/ads/native/UniNativeAdObject.h"

#include "engine/scene/Node.h"
#include "engine/toolkit/Button.h"
#include "engine/toolkit/Text.h"
#include "platform/Log.h"

namespace radever {

void UniNativeAdObject::LoadResourceAndShowAd(platform::JavaObject sdkAd) {
  if (!IsRunning()) ShowAd();
  LoadAd(std::move(sdkAd));
}

void UniNativeAdObject::LoadAd(platform::JavaObject sdkAd) {
  // Destroys the ad before it, if there is one, and only then builds the new one.
  UniNativeAd& ad = nativeAd.emplace();
  ad.CreateHandler(GetNode());
  ad.LoadAd(std::move(sdkAd));
  ad.RegisterViewsForInteraction(GetNode(), mediaView, &callToActionButton->GetNode(), iconImage,
                                 headline ? &headline->GetNode() : nullptr);
  Log::Info("Native ad loaded.");

  advertiserName->SetText(ad.AdvertiserName);
  socialContext->SetText(ad.SocialContext);
  body->SetText(ad.Body);
  sponsored->SetText(ad.SponsoredTranslation);
  // The headline may be unset; the other labels and the button must be there.
  if (headline) headline->SetText(ad.Headline);
  callToActionButton->GetNode().GetInChildren<Text>()->SetText(ad.CallToAction);
}

void UniNativeAdObject::SetShown(bool shown) const {
  SetActive(shown);
  if (nativeAd) nativeAd->SetViewVisible(shown);
}

bool UniNativeAdObject::isHidden() const { return GetNode().IsActive(); }

void UniNativeAdObject::Reset() {
  HideAd();
  nativeAd.reset();
}

}  // namespace radever
