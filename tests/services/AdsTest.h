#pragma once

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/desktop/ads/StandInAds.h"
#include "services/ads/IADService.h"
#include "support/GameTest.h"
#include "ui/panels/IUIService.h"

namespace radever {

/// The game against the stand-ins for the phone's ad, analytics and attribution services.
class AdsTest : public GameTest {
 public:
  using Format = platform::StandInAds::Format;

  platform::DesktopJava& Java() { return Device().Java(); }
  platform::StandInAds& Sdk() { return Device().Ads(); }
  IADService& Ads() const { return GetService<IADService>(); }
  IUIService& UI() const { return GetService<IUIService>(); }

  /// Until the ads are loaded and the player's origin is known.
  void StartAndSettle() {
    Start();
    Seconds(0.5);
  }

  /// What analytics has been sent, each as "name key=value key=value"; only those that begin so.
  std::vector<std::string> Events(std::string_view prefix) const {
    std::vector<std::string> events;
    std::ifstream file{folder / "data" / "analytics.jsonl"};
    for (std::string line; std::getline(file, line);) {
      const auto event = nlohmann::ordered_json::parse(line);
      std::string text = event.at("event");
      for (const auto& [key, value] : event.at("params").items()) text += " " + key + "=" + value.get<std::string>();
      if (text.starts_with(prefix)) events.push_back(text);
    }
    return events;
  }

 protected:
  // No experiment draws a group in this locale.
  AdsTest() { options.locale = "en_GB"; }
};

}  // namespace radever
