#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace radever {

/// A notice from the ad SDK. Handlers may be added from any thread and run on the SDK's own.
template <class... Args>
class AdEvent {
 public:
  void Add(std::function<void(const Args&...)> handler) {
    const std::scoped_lock lock{mutex};
    handlers.push_back(std::move(handler));
  }

  void operator()(const Args&... args) const {
    std::unique_lock lock{mutex};
    const auto running = handlers;
    lock.unlock();
    for (const auto& handler : running) handler(args...);
  }

 private:
  mutable std::mutex mutex;
  std::vector<std::function<void(const Args&...)>> handlers;
};

struct AdLoadedEventArgs {
  std::string Source, Id;
};

struct AdErrorEventArgs {
  std::string ErrorMsg;
};

struct IBannerAdListener {
  AdEvent<> OnSuccess, OnFailure, OnClick;
};

/// App-open ads report through one of these too.
struct IInterstitialAdListener {
  AdEvent<> OnSuccess, OnFailure, OnClick, OnDismiss;
  AdEvent<AdLoadedEventArgs> OnShow;
};

struct IRewardVideoAdListener : IInterstitialAdListener {
  /// Comes before `OnDismiss`.
  AdEvent<> OnFinishWithReward;
};

struct IUniNativeAdListener {
  AdEvent<> OnSuccess, OnClick, OnShow, OnMediaDownloaded;
  AdEvent<AdErrorEventArgs> OnFailure;
};

}  // namespace radever
