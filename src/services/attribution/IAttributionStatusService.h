#pragma once

#include "framework/locator/IService.h"

namespace radever {

/// Knows whether the player came through an offer-wall network.
class IAttributionStatusService : public virtual IService {
 public:
  /// Asking also stores the answer as the status, which may change the ads' cool-down.
  virtual bool IsOfferWallUser() = 0;

  /// The debug console's switch: counts the player as one whatever the attribution says.
  bool OfferWallDebug = false;
};

/// Starts the attribution client and hands it the links that open the game.
class IAttributionSdkService : public virtual IService {};

}  // namespace radever
