#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "services/ads/native/UniNativeAd.h"

namespace radever {

class AdChoices;
class Button;
class Text;

/// The view that a native ad is drawn into: the game shows its texts, and the SDK lays its pictures on top.
class UniNativeAdObject final : public Component {
 public:
  /// Shows the view and binds the ad, in place of the one before.
  void LoadResourceAndShowAd(platform::JavaObject sdkAd);
  void ShowAd() const { SetShown(true); }
  void HideAd() const { SetShown(false); }
  /// Despite its name, true while the ad is shown.
  bool isHidden() const;
  const std::optional<UniNativeAd>& getNativeAd() const { return nativeAd; }
  /// Hides the view and releases its ad.
  void Reset();

  Text *advertiserName = nullptr, *socialContext = nullptr, *body = nullptr, *sponsored = nullptr, *headline = nullptr;
  Node *mediaView = nullptr, *iconImage = nullptr;
  Button* callToActionButton = nullptr;
  AdChoices* adChoices = nullptr;

 private:
  void OnDestroy() override { nativeAd.reset(); }
  void LoadAd(platform::JavaObject sdkAd);
  void SetShown(bool shown) const;

  std::optional<UniNativeAd> nativeAd;
};

}  // namespace radever
