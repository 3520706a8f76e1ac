/*
 * Sends each log line to stderr or, while at least one Capture lives, to every living Capture
 * instead. Captures enter a shared list when constructed and leave it when destroyed. One mutex
 * guards the list, the console and the captured lines.
 */
#include "platform/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace radever::Log {
namespace {

struct Destinations {
  Destinations() { console.set_pattern("%T.%e %^%-7l%$ %v"); }

  std::mutex mutex;
  // The `_st` sink does no locking of its own, so it relies on the mutex that Write holds.
  spdlog::logger console{"radever", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
  std::vector<Capture*> captures;
};

// Never destroyed, so that the destructors of other statics may still log.
Destinations& Shared() {
  static auto& destinations = *new Destinations;
  return destinations;
}

spdlog::level::level_enum ToSpdlog(Level level) {
  if (level == Level::Error) return spdlog::level::err;
  return level == Level::Warning ? spdlog::level::warn : spdlog::level::info;
}

}  // namespace

void Write(Level level, std::string_view message) {
  auto& [mutex, console, captures] = Shared();
  const std::scoped_lock lock(mutex);
  for (Capture* capture : captures) capture->lines.push_back({level, std::string(message)});
  if (captures.empty()) console.log(ToSpdlog(level), spdlog::string_view_t(message.data(), message.size()));
}

Capture::Capture() {
  const std::scoped_lock lock(Shared().mutex);
  Shared().captures.push_back(this);
}

Capture::~Capture() {
  const std::scoped_lock lock(Shared().mutex);
  // Erasing by address lets captures end in any order, not just the reverse of their creation.
  std::erase(Shared().captures, this);
}

std::vector<Capture::Line> Capture::Lines() const {
  const std::scoped_lock lock(Shared().mutex);
  return lines;
}

std::vector<std::string> Capture::Messages(Level level) const {
  std::vector<std::string> messages;
  // Lines() hands over a copy made under the lock, so its messages can be moved out while the
  // capture keeps its own. Locking here as well would deadlock, since the mutex is not recursive.
  for (Line& line : Lines()) {
    if (line.level == level) messages.push_back(std::move(line.message));
  }
  return messages;
}

int Capture::Count(std::string_view text) const {
  const std::scoped_lock lock(Shared().mutex);
  const auto contains = [&](const Line& line) { return line.message.find(text) != std::string::npos; };
  return static_cast<int>(std::ranges::count_if(lines, contains));
}

void Capture::Clear() {
  const std::scoped_lock lock(Shared().mutex);
  lines.clear();
}

}  // namespace radever::Log
