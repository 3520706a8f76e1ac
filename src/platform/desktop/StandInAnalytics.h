#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json_fwd.hpp>

#include "platform/Analytics.h"

namespace radever::platform {

class DesktopJava;

/// Answers like a phone's analytics client, from a thread of its own, but sends nothing off the machine: events go to
/// a file, one JSON object a line, and the remote flags come from the settings.
class StandInAnalytics final : public Analytics, private RemoteConfig {
 public:
  using Flags = std::map<std::string, bool, std::less<>>;

  /// The file is begun anew. `now` gives the local time in ticks.
  StandInAnalytics(const std::filesystem::path& file, Flags serverFlags, DesktopJava& java,
                   std::function<std::int64_t()> now);

  void CheckAndFixDependencies(std::function<void(std::string status)> done) override;
  void LogEvent(std::string_view name, const Parameters& parameters) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;
  platform::RemoteConfig& RemoteConfig() override { return *this; }

 private:
  void SetDefaults(Flags defaults, std::function<void()> done) override;
  void Fetch(std::chrono::seconds cacheAge, std::function<void()> done) override;
  FetchStatus LastFetchStatus() const override { return fetchedAt ? FetchStatus::Success : FetchStatus::Pending; }
  std::int64_t LastFetchTime() const override { return fetchedAt; }
  void Activate(std::function<void()> done) override;
  bool GetBool(std::string_view key) const override;

  void Write(const nlohmann::ordered_json& line);

  std::ofstream file;
  DesktopJava& java;
  std::function<std::int64_t()> now;
  Flags serverFlags, flags;
  std::int64_t fetchedAt = 0;
};

}  // namespace radever::platform
