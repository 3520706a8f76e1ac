#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/task/Task.h"

namespace radever {

/// Which network brought the player, by the attribution client's word and two remote flags that overrule it.
class AttributionStatus : public Tracked {
 public:
  Task<> intitializeAsync();
  /// The callback runs once the remote flags are in force.
  Task<> UpdateAttributioDataAsync(Handler<> callback);

  bool isOfferWallUser() const;
  bool isIAPUser() const;
  bool isIAAUser() const;
  const std::string& getPlatform() const { return platform; }
  void printStatus() const;

 private:
  static constexpr std::string_view organicName = "Organic";
  static constexpr std::string_view googleadsName = "Google Ads";

  Task<> UpdateRemoteConfigDataAsync();
  Task<> FetchComplete(Task<> fetch);

  std::string platform{organicName};
  std::string campaignName;
  Handler<> updateCallback;
};

}  // namespace radever
