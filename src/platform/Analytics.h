#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace radever::platform {

/// Flags that the analytics service's server can switch. Callbacks may come on any thread.
class RemoteConfig {
 public:
  enum class FetchStatus { Pending, Success, Failure };

  virtual ~RemoteConfig() = default;

  virtual void SetDefaults(std::map<std::string, bool, std::less<>> defaults, std::function<void()> done) = 0;
  /// Asks the server unless the last answer is younger than `cacheAge`.
  virtual void Fetch(std::chrono::seconds cacheAge, std::function<void()> done) = 0;
  virtual FetchStatus LastFetchStatus() const = 0;
  /// Local time, in ticks.
  virtual std::int64_t LastFetchTime() const = 0;
  /// Lets the fetched values replace the defaults.
  virtual void Activate(std::function<void()> done) = 0;
  virtual bool GetBool(std::string_view key) const = 0;
};

/// The analytics client. It may be used once its dependencies have been found available.
class Analytics {
 public:
  using Parameters = std::vector<std::pair<std::string, std::string>>;
  static constexpr std::string_view Available = "Available";

  virtual ~Analytics() = default;

  /// Answers, on any thread, with `Available` or the name of what is wrong.
  virtual void CheckAndFixDependencies(std::function<void(std::string status)> done) = 0;
  virtual void LogEvent(std::string_view name, const Parameters& parameters) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
  virtual platform::RemoteConfig& RemoteConfig() = 0;
};

}  // namespace radever::platform
