/*
 * Applies the game's own rules on top of the flows of ADManager. Start works out the cool-down,
 * starts the SDK, hides the banner and then hooks a panel into the app-open flow: BeforeOpenAd
 * shows it and OpenAdResult hides it again. Interstitials and rewards run as forgotten tasks, so
 * callers learn of a reward only through their handler.
 */
#include "services/ads/ADService.h"

#include "board/levels/INormalLevelService.h"
#include "platform/Log.h"
#include "player/data/IFirstRunService.h"
#include "player/localization/ILocalizationService.h"
#include "player/messages/MessageCommands.h"
#include "services/ads/bridge/IConfigUtilityClient.h"
#include "services/ads/native/UniNativeAdObject.h"
#include "services/analytics/IAnalyticsService.h"
#include "services/attribution/IAttributionStatusService.h"
#include "ui/panels/IUIService.h"
#include "ui/shell/UIBeforeOpenAd.h"

namespace radever {
namespace {
constexpr int LevelsWithoutInterstitials = 10;
constexpr int AboveEveryPanel = 900;
}  // namespace

void ADService::Start() {
  AdConfig config = AdConfig::FromSettings();
  config.adCoolDown = CoolDownFor(attributionStatusService->IsOfferWallUser());
  StartSdk(config);
  SetBanner(false);
  beforeOpenAd = [this] { return BeforeOpenAd(); };
  onOpenAdResult = {this, &ADService::OpenAdResult};
}

bool ADService::IsInterstitialDue() const {
  // These players skip both tests below. For others, 9 finished levels are too few and 10 are
  // enough, once the first run is over.
  if (attributionStatusService->IsOfferWallUser()) return true;
  return !firstRunService->IsFirstRun() &&
         normalLevelService->FinishedTotalLevel().Value() >= LevelsWithoutInterstitials;
}

void ADService::ShowInter(PanelWhere where) {
  ShowInterstitialADAsync([this] { return IsInterstitialDue(); },
                          [this, where] { analyticsService->OnInterAdShow(where); }, {})
      .Forget();
}

Task<> ADService::RunReward(Handler<bool> onSucceed, RewardAdWhere where) {
  // Taken only when the ad starts, so a refused ad leaves input alone; should the flow throw,
  // leaving the coroutine releases it.
  std::optional<LockInputScope> lock;
  const auto onStart = [&] {
    analyticsService->OnRewardAdShow(where);
    lock.emplace(*uiService);
  };
  const AdFlowResult result = co_await ShowRwdADAsync({this, onStart}, {});
  lock.reset();

  if (result == AdFlowResult::Completed) onSucceed(true);
  if (result == AdFlowResult::AdNotLoaded) SendCommand<CmdPopMsg>(localizationService->Get("ad_not_ready"));
}

Task<> ADService::ShowNativeAd(UniNativeAdObject& uniNativeAdObject) {
  const Ref<UniNativeAdObject> view = uniNativeAdObject;
  Log::Error("NativeAd Loading");
  // Ends when the view is destroyed too, or the task would go on polling for a view that no longer
  // exists.
  co_await WaitUntil([&] { return !view || Client().IsNativeAdLoaded(); });
  if (!view) throw Cancelled{};
  view->Reset();
  try {
    view->LoadResourceAndShowAd(Client().GetValidNativeAd());
  } catch (const platform::JavaError& failure) {
    Log::Error("The native ad could not be shown: {}", failure.what());
    view->Reset();
    throw Cancelled{};
  }
  co_await NextFrame();
}

Task<> ADService::BeforeOpenAd() {
  if (!OpenAdReady()) co_return co_await NextFrame();
  co_await uiService->ShowUIUnmanagableAsync<UIBeforeOpenAd>({},
                                                             {.sortingOrder = AboveEveryPanel, .asyncLoadNew = false});
}

void ADService::OpenAdResult(bool result) {
  Log::Info("Open ad result: {}", TrueOrFalse(result));
  // The panel may be absent, as BeforeOpenAd merely waits a frame when no ad is ready.
  if (auto* panel = uiService->GetUI<UIBeforeOpenAd>(); panel && panel->IsShow()) panel->OnHideAsync().Forget();
}

}  // namespace radever
