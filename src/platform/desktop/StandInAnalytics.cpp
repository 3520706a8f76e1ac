/*
 * Writes events and user properties to a local file and imitates a remote flag service from
 * memory. Completion callbacks are posted through java under one thread name instead of being
 * called directly. Flags move in stages: SetDefaults fills in missing keys, Fetch only stamps the
 * time, and Activate copies the server's flags over the rest once that stamp is set.
 */
#include "platform/desktop/StandInAnalytics.h"

#include <nlohmann/json.hpp>

#include "platform/desktop/DesktopJava.h"

namespace radever::platform {
namespace {
constexpr std::string_view Thread = "analytics";
}

StandInAnalytics::StandInAnalytics(const std::filesystem::path& file, Flags serverFlags, DesktopJava& java,
                                   std::function<std::int64_t()> now)
    : file(file), java(java), now(std::move(now)), serverFlags(std::move(serverFlags)) {}

void StandInAnalytics::CheckAndFixDependencies(std::function<void(std::string status)> done) {
  java.Post(Thread, [done = std::move(done)] { done(std::string{Available}); });
}

void StandInAnalytics::LogEvent(std::string_view name, const Parameters& parameters) {
  auto params = nlohmann::ordered_json::object();
  for (const auto& [key, value] : parameters) params[key] = value;
  Write({{"event", name}, {"params", params}});
}

void StandInAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
  Write({{"event", "user_property"}, {"params", {{name, value}}}});
}

void StandInAnalytics::Write(const nlohmann::ordered_json& line) {
  // Text that is not valid UTF-8 would make a default dump throw, so bad bytes are replaced.
  // Flushing after each line keeps the earlier events in the file should the game crash.
  file << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n' << std::flush;
}

void StandInAnalytics::SetDefaults(Flags defaults, std::function<void()> done) {
  // merge leaves existing keys alone, so a default given late cannot undo a value that Activate
  // has set.
  flags.merge(defaults);
  java.Post(Thread, std::move(done));
}

void StandInAnalytics::Fetch(std::chrono::seconds, std::function<void()> done) {
  fetchedAt = now();
  java.Post(Thread, std::move(done));
}

void StandInAnalytics::Activate(std::function<void()> done) {
  // Zero stands for no fetch yet. The flags then stay as they are, but done is still posted.
  if (fetchedAt) {
    for (const auto& [key, value] : serverFlags) flags[key] = value;
  }
  java.Post(Thread, std::move(done));
}

bool StandInAnalytics::GetBool(std::string_view key) const {
  const auto found = flags.find(key);
  return found != flags.end() && found->second;
}

}  // namespace radever::platform
