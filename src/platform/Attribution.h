#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace radever::platform {

/// The attribution client, which knows the ad network that brought the player, and the links that open the game.
class Attribution {
 public:
  enum class Environment { Sandbox, Production };
  enum class LogLevel { Info, Verbose };

  struct Config {
    std::string appToken;
    Environment environment = Environment::Sandbox;
    LogLevel logLevel = LogLevel::Info;
    bool openDeferredDeepLinks = false;
    bool adServicesAttribution = false;
    bool advertisingIdReading = false;
    bool storeAdNetworkAttribution = false;
  };

  /// Either may be empty.
  struct Source {
    std::string network, campaign;
  };

  virtual ~Attribution() = default;

  virtual void Start(Config config) = 0;
  /// Answers on any thread, or never.
  virtual void GetAttribution(std::function<void(std::optional<Source>)> answer) = 0;
  virtual void TrackEvent(std::string_view token) = 0;
  virtual void ProcessDeepLink(std::string_view url) = 0;

  /// The link that the game was launched through, or nothing.
  virtual std::string LaunchUrl() const = 0;
  /// Called on the main thread when the running game is opened through a link.
  virtual void SetDeepLinkHandler(std::function<void(std::string url)> handler) = 0;
};

}  // namespace radever::platform
