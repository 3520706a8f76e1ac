/*
 * Finds out whether the player came from an offer wall, stores and reports the answer, and adapts
 * ads and boards to it. Start ties the stored status to its property and registers the handlers;
 * the check then waits for analytics, resolves the status and reports it. Until the check has
 * finished, IsOfferWallUser says no unless OfferWallDebug is set, whatever was stored.
 */
#include "services/attribution/AttributionStatusService.h"

#include "board/BoardEvents.h"
#include "board/IBoardDataService.h"
#include "board/IGameService.h"
#include "engine/Engine.h"
#include "framework/prefs/IPrefService.h"
#include "platform/Log.h"
#include "services/ads/IADService.h"
#include "services/analytics/IAnalyticsService.h"
#include "services/attribution/PrePlay.h"

namespace radever {
namespace {
constexpr int Unknown = -1;
}  // namespace

void AttributionStatusService::Start() {
  // Set before Persist, so that it stands for a device with nothing stored. Being neither 0 nor 1,
  // it keeps Report from seeing a change.
  IsOfferWall.SetWithoutInvoke(Unknown);
  prefsService->Persist(IsOfferWall, LastAttributionStatusKey);
  // `seen` remembers the last value, so a notification that repeats it leaves the cool-down alone.
  IsOfferWall.Register(this, [this, seen = IsOfferWall.Value()](int now) mutable {
    if (std::exchange(seen, now) != now) adService->SetCoolDown(IADService::CoolDownFor(now == 1));
  });
  prefsService->Persist(FirstTimeSuccess, FirstTimeSuccessKey);

  RegisterEvent(this, &AttributionStatusService::OnGenerateBoardComplete);
  RegisterEvent<GameStartEvent>(this, &AttributionStatusService::OnGameStart);
  if (!CurrentDevice().IsDevelopment()) InitializeAttribute().Forget();
}

// More than a read: it writes 0 or 1 to the stored status, which can set off the cool-down
// handler.
bool AttributionStatusService::IsOfferWallUser() {
  const bool offerWall = (initialize && status.isOfferWallUser()) || OfferWallDebug;
  IsOfferWall.SetValue(offerWall ? 1 : 0);
  return offerWall;
}

Task<> AttributionStatusService::InitializeAttribute() {
  // The remote flags belong to the analytics client, so the check cannot begin before that is
  // ready.
  co_await WaitUntil([this] { return analyticsService->InitDone(); });
  try {
    co_await status.intitializeAsync();
  } catch (const std::exception& failure) {
    Log::Warning(failure.what());
  }
  status.printStatus();
  // Reached after a failure too, so the status is then reported as far as it got.
  initialize = true;
  Report(status.isOfferWallUser());
}

void AttributionStatusService::Report(bool offerWall) {
  if (!FirstTimeSuccess.Value()) {
    FirstTimeSuccess.SetValue(true);
    analyticsService->Send("offerwall_attribution", {{"para_1", offerWall ? "yes" : "no"}});
  }
  // Compared before the new value is stored: 0 before and yes now sends "no2yes".
  if (IsOfferWall.Value() == (offerWall ? 0 : 1)) {
    analyticsService->Send("offerwall_attribution_changed", {{"para_1", offerWall ? "no2yes" : "yes2no"}});
  }
  IsOfferWall.SetValue(offerWall ? 1 : 0);
  // The ads start with the ordinary cool-down on every run, and a status that was stored already is no change.
  if (offerWall) adService->SetCoolDown(IADService::CoolDownFor(true));
  analyticsService->Send("attribution_platform", {{"para_1", status.getPlatform()}});
}

Task<> AttributionStatusService::OnGameStart() {
  Log::Error("GameStart Inter {}", TrueOrFalse(IsOfferWallUser()));
  if (!IsOfferWallUser()) co_return;
  co_await Delay(500ms);
  Log::Error(ToString(co_await adService->ShowInterstitialADAsync([this] { return IsOfferWallUser(); }, {}, {})));
}

void AttributionStatusService::OnGenerateBoardComplete(const GenerateBoardCompleteEvent& dealt) {
  // The user is asked about first, so the stored status is written at each deal, whatever the
  // mode.
  if (!IsOfferWallUser() || (dealt.Mode != GameMode::Normal && dealt.Mode != GameMode::Hard)) return;
  PrePlay(*boardDataService, *gameService);
}

}  // namespace radever
