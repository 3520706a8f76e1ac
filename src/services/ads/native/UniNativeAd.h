#pragma once

#include <memory>
#include <string>

#include "engine/core/Tracked.h"
#include "platform/Java.h"

namespace radever {

class AdHandler;
class Node;

/// The SDK's native ad: its texts, and the Android view that it lays over the game. Disposing or destroying it
/// releases both.
class UniNativeAdBase {
 public:
  /// Pixels from the top left of the screen.
  struct ViewRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const ViewRect&) const = default;
  };

  UniNativeAdBase() = default;
  UniNativeAdBase(const UniNativeAdBase&) = delete;
  virtual ~UniNativeAdBase() { Reset(); }

  virtual void Dispose() { Reset(); }
  /// Reads the texts, which stay empty for an ad without data. Throws unless `CreateHandler` came first.
  virtual void LoadAd(platform::JavaObject sdkAd);
  /// Has the SDK build its view over the parts: 0, or -1 and nothing happens for an ad without data.
  virtual int RegisterViewsForInteraction(ViewRect rootRect, ViewRect mediaViewRect, ViewRect iconViewRect,
                                          ViewRect ctaRect, ViewRect headlineViewRect) const;
  virtual bool IsValid() const { return androidNativeAd.Call<bool>("isLoaded"); }
  virtual void LoadAdFromData();

  void CreateHandler(Node& view);
  void SetViewVisible(bool visible) const;
  bool hasIcon() const { return androidNativeAd.Call<bool>("hasIcon"); }
  const platform::JavaObject& GetCurrentAndroidNativeAd() const { return androidNativeAd; }
  std::string ToString() const;
  /// Of a part of the view, which may be null.
  static ViewRect GetViewRect(const Node* part);

  std::string AdvertiserName, Headline, LinkDescription, SponsoredTranslation, AdTranslation, PromotedTranslation, Body,
      CallToAction, SocialContext, AdChoicesImageURL, AdChoicesText, AdChoicesLinkURL;

 protected:
  /// Any part but the root may be null.
  int BaseRegisterViewsForInteraction(const Node& rootRect, const Node* mediaViewRect, const Node* ctaRect,
                                      const Node* iconViewRect, const Node* headlineViewRect) const;

 private:
  /// Shared with the tasks on the UI thread, which may run after the ad is gone. They alone touch `adview`.
  struct NativeAdContainer {
    platform::JavaObject bridgedNativeAd, context, adview;
  };

  bool HasData() const;
  void Reset();

  platform::JavaObject androidNativeAd;
  std::shared_ptr<NativeAdContainer> adContainer;
  Ref<AdHandler> handler;
};

/// A native ad placed by the parts of a view in the game.
class UniNativeAd final : public UniNativeAdBase {
 public:
  using UniNativeAdBase::RegisterViewsForInteraction;

  int RegisterViewsForInteraction(const Node& rootTransform, const Node* mediaViewRect, const Node* ctaRect,
                                  const Node* iconViewRect, const Node* headlineViewRect) const {
    return BaseRegisterViewsForInteraction(rootTransform, mediaViewRect, ctaRect, iconViewRect, headlineViewRect);
  }
};

}  // namespace radever
