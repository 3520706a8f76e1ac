#pragma once

#include <memory>
#include <string>

#include "engine/core/Tracked.h"
#include "platform/Java.h"

namespace radever {

class AdHandler;
class Node;

/// The SDK's native ad: its texts, and the Android view that it lays over the game. Destroying it releases both.
class UniNativeAd {
 public:
  /// Pixels from the top left of the screen.
  struct ViewRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const ViewRect&) const = default;
  };

  /// Where the SDK is to put its pieces. Any but the root may be null.
  struct Parts {
    const Node *root = nullptr, *media = nullptr, *icon = nullptr, *callToAction = nullptr, *headline = nullptr;
  };

  UniNativeAd() = default;
  UniNativeAd(const UniNativeAd&) = delete;
  ~UniNativeAd() { Reset(); }

  void CreateHandler(Node& view);
  /// Reads the texts, which stay empty for an ad without data. Throws unless `CreateHandler` came first.
  void LoadAd(platform::JavaObject sdkAd);
  /// Has the SDK build its view over the parts. False, and nothing happens, for an ad without data.
  bool RegisterViewsForInteraction(const Parts& parts) const;
  void SetViewVisible(bool visible) const;

  bool IsValid() const { return androidNativeAd.Call<bool>("isLoaded"); }
  bool hasIcon() const { return androidNativeAd.Call<bool>("hasIcon"); }
  const platform::JavaObject& GetCurrentAndroidNativeAd() const { return androidNativeAd; }
  std::string ToString() const;
  static ViewRect GetViewRect(const Node* part);

  std::string AdvertiserName, Headline, LinkDescription, SponsoredTranslation, AdTranslation, PromotedTranslation, Body,
      CallToAction, SocialContext, AdChoicesImageURL, AdChoicesText, AdChoicesLinkURL;

 private:
  /// Shared with the tasks on the UI thread, which may run after the ad is gone. They alone touch `adview`.
  struct NativeAdContainer {
    platform::JavaObject bridgedNativeAd, context, adview;
  };

  bool HasData() const;
  void LoadAdFromData();
  void Reset();

  platform::JavaObject androidNativeAd;
  std::shared_ptr<NativeAdContainer> adContainer;
  Ref<AdHandler> handler;
};

}  // namespace radever
