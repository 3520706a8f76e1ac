/*
 * Starts the device's attribution client with this app's token and feeds deep links back into it,
 * both the one that launched the app and those that come later.
 */
#include "services/attribution/AttributionSdkService.h"

#include "engine/Engine.h"
#include "platform/Attribution.h"

namespace radever {

std::string AttributionSdkService::AppToken() { return CurrentDevice().Setting("attributionAppToken"); }

void AttributionSdkService::Start() {
  using platform::Attribution;
  Attribution& client = CurrentDevice().Attribution();
  // The handler keeps a reference to the client, which must outlive it. An empty launch URL is
  // skipped.
  client.SetDeepLinkHandler([&client](const std::string& url) { client.ProcessDeepLink(url); });
  if (const std::string url = client.LaunchUrl(); !url.empty()) client.ProcessDeepLink(url);

  client.Start({.appToken = AppToken(),
                .environment = Attribution::Environment::Production,
                .logLevel = Attribution::LogLevel::Verbose,
                .openDeferredDeepLinks = true,
                .adServicesAttribution = true,
                .advertisingIdReading = true,
                .storeAdNetworkAttribution = true});
}

}  // namespace radever
