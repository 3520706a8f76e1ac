#pragma once

#include "engine/scene/Draft.h"
#include "framework/GameComponent.h"

namespace radever {

class IADService;
class IAttributionStatusService;
class UniNativeAdObject;

/// A place for a native ad, which only offer-wall players see. The SDK's view lies above the whole game, so the ad is
/// hidden whenever anything of the game's own covers this node.
class NativeAdObject final : public GameComponent {
 public:
  /// Loads an ad first where that is needed; the latest wish wins.
  Task<> SetNativeAdShow(bool show);
  bool IsTopComponentInRect(const Node& rect) const;

  /// The divisions, each way, of the grid whose upper right point is tested.
  int AdoptingPrecision = 5;

 private:
  void OnCreate() override;
  void OnFocus(bool) override { isload = false; }
  Task<> UpDateCheckIsTopComponent();

  static inline bool isShow = false;
  ServiceRef<IADService> adService{this};
  ServiceRef<IAttributionStatusService> attributionStatusService{this};
  UniNativeAdObject* view = nullptr;
  bool isload = false;
  bool isloading = false;
};

/// 940 by 340; empty until an ad is shown.
Draft NativeAdLayout();

}  // namespace radever
