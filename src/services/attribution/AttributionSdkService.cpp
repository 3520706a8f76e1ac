#include "services/attribution/AttributionSdkService.h"

#include "engine/Engine.h"
#include "platform/Attribution.h"

namespace radever {

void AttributionSdkService::Start() {
  using platform::Attribution;
  Attribution& client = CurrentDevice().Attribution();
  client.SetDeepLinkHandler([&client](const std::string& url) { client.ProcessDeepLink(url); });
  if (const std::string url = client.LaunchUrl(); !url.empty()) client.ProcessDeepLink(url);

  client.Start({.appToken = CurrentDevice().Setting("attributionAppToken"),
                .environment = Attribution::Environment::Production,
                .logLevel = Attribution::LogLevel::Verbose,
                .openDeferredDeepLinks = true,
                .adServicesAttribution = true,
                .advertisingIdReading = true,
                .storeAdNetworkAttribution = true});
}

}  // namespace radever
