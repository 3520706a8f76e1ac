#pragma once

#include <string>

namespace radever {

/// Which ad formats are on, and the ids that the ad networks know them by.
struct AdConfig {
  /// Every format on, with the ids of the settings.
  static AdConfig FromSettings();

  /// The configuration that the SDK starts with. It names every format but the native one, whatever is switched on.
  std::string LocalConfig() const;
  /// The same in a newer form, with only what is switched on.
  std::string SwitchedLocalConfig() const;

  bool reward = false, inter = false, banner = false, native = false, open = false;
  std::string bannerId, rewardId, interId, nativeId, openId;
  /// Of mediation.
  std::string maxBannerId, maxRewardId, maxInterId, maxOpenId;
  /// In seconds.
  float adCoolDown = 0;
  /// Of header bidding.
  bool useAmazon = false;
  std::string amazonId, amazonBannerId, amazonRewardId, amazonInterId, amazonLeaderId;
};

}  // namespace radever
