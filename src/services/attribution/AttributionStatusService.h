#pragma once

#include "framework/BindableProperty.h"
#include "services/attribution/AttributionStatus.h"
#include "services/attribution/IAttributionStatusService.h"

namespace radever {

class IADService;
class IAnalyticsService;
class IBoardDataService;
class IGameService;
class IPrefService;
struct GenerateBoardCompleteEvent;

/// Checks once a start where the player came from. Offer-wall players get no ad cool-down, an interstitial at each
/// game's start, and Normal and Hard boards whose opening pairs are already played.
class AttributionStatusService final : public AbstractService, public IAttributionStatusService {
 public:
  void Start() override;
  bool IsOfferWallUser() override;

  /// -1 not yet known, 0 no, 1 yes.
  BindableProperty<int> IsOfferWall{0};
  /// A check has finished on this device before.
  BindableProperty<bool> FirstTimeSuccess{false};

 private:
  static constexpr std::string_view LastAttributionStatusKey = "AttributionIsOfferWall";
  static constexpr std::string_view FirstTimeSuccessKey = "AttributionFirstTimeSuccess";

  Task<> InitializeAttribute();
  void Report(bool offerWall);
  Task<> OnGameStart();
  void OnGenerateBoardComplete(const GenerateBoardCompleteEvent& dealt);

  ServiceRef<IAnalyticsService> analyticsService{this};
  ServiceRef<IPrefService> prefsService{this};
  ServiceRef<IADService> adService{this};
  ServiceRef<IBoardDataService> boardDataService{this};
  ServiceRef<IGameService> gameService{this};
  AttributionStatus status;
  /// This run's check has finished.
  bool initialize = false;
};

}  // namespace radever
