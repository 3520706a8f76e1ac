#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/task/Task.h"

namespace radever {

/// Which full-screen ad flow is running.
enum class AdState { None, Inter, Open, Reward };

enum class AdFlowResult { OtherAdIsShowing, AdCoolingDown, AdNotLoaded, AdNotCompleted, Completed, AdRemoved };

inline std::string_view ToString(AdFlowResult result) {
  static constexpr std::array names{"OtherAdIsShowing", "AdCoolingDown", "AdNotLoaded",
                                    "AdNotCompleted",   "Completed",     "AdRemoved"};
  return names.at(static_cast<size_t>(result));
}

/// Runs the full-screen ad flows, one at a time, under a cool-down, and keeps the banner's wished visibility.
class IADManager {
 public:
  virtual ~IADManager() = default;

  virtual bool IsAdRemoved() const = 0;
  virtual radever::AdState AdState() const = 0;
  bool IsAdShowing() const { return AdState() != radever::AdState::None; }

  virtual void RemoveAd() = 0;
  /// Also calls the handler at once.
  virtual void RegisterAdRemoved(Handler<bool> onAdRemoved) = 0;
  virtual void UnregisterAdRemoved(const Handler<bool>& onAdRemoved) = 0;

  /// Each of the functions may be empty.
  virtual Task<AdFlowResult> ShowInterstitialADAsync(std::function<bool()> moreCondition, Handler<> onInterStart,
                                                     Handler<> onInterEnd) = 0;
  virtual Task<AdFlowResult> ShowRwdADAsync(Handler<> onRewardStart, Handler<bool> onRewardEnd) = 0;

  virtual void SetBannerVisibility(bool show, float delay) = 0;
  /// In pixels.
  virtual int GetBannerHeight() const = 0;

  /// The cool-down, in seconds of game time, holds back interstitial and app-open ads.
  virtual void AddCoolDown(int seconds) = 0;
  virtual void SetCoolDown(float time) = 0;
  virtual void ResetTimer() = 0;
  virtual bool AdCoolingDown() const = 0;

  virtual bool IsInterLoaded() = 0;
  virtual bool IsRewardLoaded() = 0;

  virtual void Update() = 0;
  virtual void OnAppFocus(bool hasFocus) = 0;
};

}  // namespace radever
