#pragma once

#include <utility>
#include <vector>

#include "platform/Attribution.h"
#include "platform/desktop/DesktopJava.h"

namespace radever::platform {

/// Names the network that the settings give, from a thread of its own, and only remembers what it is told.
class StandInAttribution final : public Attribution {
 public:
  StandInAttribution(Source source, std::string launchUrl, DesktopJava& java)
      : source(std::move(source)), launchUrl(std::move(launchUrl)), java(java) {}

  void Start(Config given) override { config = std::move(given); }
  void GetAttribution(std::function<void(std::optional<Source>)> answer) override {
    java.Post("attribution", [answer = std::move(answer), source = source] { answer(source); });
  }
  void TrackEvent(std::string_view token) override { trackedEvents.emplace_back(token); }
  void ProcessDeepLink(std::string_view url) override { processedLinks.emplace_back(url); }
  std::string LaunchUrl() const override { return launchUrl; }
  void SetDeepLinkHandler(std::function<void(std::string url)> handler) override { onDeepLink = std::move(handler); }

  /// As when the running game is opened through a link.
  void OpenLink(std::string url) const {
    if (onDeepLink) onDeepLink(std::move(url));
  }

  std::optional<Config> config;
  std::vector<std::string> trackedEvents, processedLinks;

 private:
  Source source;
  std::string launchUrl;
  DesktopJava& java;
  std::function<void(std::string url)> onDeepLink;
};

}  // namespace radever::platform
