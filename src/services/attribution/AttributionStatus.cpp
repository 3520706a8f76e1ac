/*
 * Works out which network brought the player from the attribution client's answer and two remote
 * flags. Initialising sets the flags' defaults, waits for the source, then fetches and activates
 * the remote values. The outcome rests in platform and campaignName, which the queries combine
 * with the flags as they stand when asked, so the answers mean little before that chain has run.
 */
#include "services/attribution/AttributionStatus.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/Engine.h"
#include "framework/time/DateTime.h"
#include "platform/Analytics.h"
#include "platform/Attribution.h"
#include "platform/Log.h"
#include "services/analytics/IAnalyticsManager.h"

namespace radever {
namespace {

using platform::RemoteConfig;
using Source = platform::Attribution::Source;

// Entries must be in lower case, because isOfferWallUser lowers only the player's platform before
// it compares.
constexpr std::array<std::string_view, 5> offerwallPlatform{"tapjoy", "mistplay", "playio", "taurusx", "tyrads"};
constexpr const char* FromPurchaseCampaign = "fromIAPAD";
constexpr const char* FromAdCampaign = "fromIAAAD";

RemoteConfig& Remote() { return CurrentDevice().Analytics().RemoteConfig(); }

/// Turns a call that reports through a callback into a task.
Task<> Done(const std::function<void(std::function<void()>)>& call) {
  // The callback holds its own copy of the source, so it may fire after this function has
  // returned.
  const TaskCompletionSource done;
  call([done] { done.TrySetResult(); });
  return done.GetTask();
}

}  // namespace

Task<> AttributionStatus::intitializeAsync() {
  // The defaults come first, so that a flag without a remote value reads as false.
  co_await Done(
      [](auto done) { Remote().SetDefaults({{FromPurchaseCampaign, false}, {FromAdCampaign, false}}, done); });
  co_await UpdateAttributioDataAsync({});
}

Task<> AttributionStatus::UpdateAttributioDataAsync(Handler<> callback) {
  updateCallback = std::move(callback);
  const TaskCompletionSource<std::optional<Source>> answer;
  CurrentDevice().Attribution().GetAttribution(
      [answer](std::optional<Source> source) { answer.TrySetResult(std::move(source)); });
  while (!answer.GetTask().IsDone()) co_await RealDelay(100ms);

  const auto source = answer.GetTask().Result();
  // An absent, unnamed or organic source changes nothing, so platform keeps its initial organic
  // name if no network was found before.
  if (source && !source->network.empty() && source->network != organicName) {
    platform = source->network;
    campaignName = source->campaign;
  }
  co_await UpdateRemoteConfigDataAsync();
}

Task<> AttributionStatus::UpdateRemoteConfigDataAsync() {
  Log::Info("Fetching data...");
  const Task<> fetch = Done([](auto done) { Remote().Fetch(0s, done); });
  co_await fetch;
  co_await FetchComplete(fetch);
}

Task<> AttributionStatus::FetchComplete(Task<> fetch) {
  if (!fetch.IsDone()) co_return Log::Error("Retrieval hasn't finished.");
  // After an unsuccessful fetch nothing is activated, platform keeps the client's word and the
  // callback does not run.
  if (const auto status = Remote().LastFetchStatus(); status != RemoteConfig::FetchStatus::Success) {
    co_return Log::Error("{} was unsuccessful\n{}: {}", "FetchComplete", "LastFetchStatus",
                         status == RemoteConfig::FetchStatus::Failure ? "Failure" : "Pending");
  }
  co_await Done([](auto done) { Remote().Activate(done); });

  // Read only after activation, which puts the fetched values in force. Either flag replaces the
  // network found earlier, and with it an offer-wall platform.
  if (Remote().GetBool(FromPurchaseCampaign) || Remote().GetBool(FromAdCampaign)) platform = googleadsName;
  Log::Info("Remote data loaded and ready for use. Last fetch time {}.",
            DateTime{Remote().LastFetchTime()}.Format("MM/dd/yyyy HH:mm:ss"));
  // The member is emptied before the call, so a callback that starts another update does not have
  // its new handler wiped.
  std::exchange(updateCallback, {})();
}

// The whole name must match, whatever its case; a longer name that merely contains an entry does
// not count.
bool AttributionStatus::isOfferWallUser() const {
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  return std::ranges::any_of(offerwallPlatform,
                             [&](std::string_view name) { return std::ranges::equal(platform, name, {}, lower); });
}

// The space is part of the match: "Summer IAP" counts, "IAP Summer" does not.
bool AttributionStatus::isIAPUser() const {
  return Remote().GetBool(FromPurchaseCampaign) || campaignName.find(" IAP") != std::string::npos;
}

bool AttributionStatus::isIAAUser() const { return Remote().GetBool(FromAdCampaign) || !campaignName.empty(); }

void AttributionStatus::printStatus() const {
  Log::Info("platform : {}, iaa: {}, iap: {}, offerwall: {}", platform, TrueOrFalse(isIAAUser()),
            TrueOrFalse(isIAPUser()), TrueOrFalse(isOfferWallUser()));
}

}  // namespace radever
