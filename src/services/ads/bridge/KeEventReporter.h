#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "platform/Java.h"

namespace radever {

/// Reports an event through the ad SDK's own channel.
namespace KeEventReporter {

inline void LogEvent(const std::string& label, const std::vector<std::pair<std::string, platform::JavaValue>>& param) {
  platform::Java& java = CurrentDevice().Java();
  const platform::JavaObject map = java.New("java.util.HashMap");
  for (const auto& [key, value] : param) map.Call("put", key, value);
  java.Class("com.utility.ke.report.KeEventsReporter")
      .Call<platform::JavaObject>("getInstance")
      .Call("logEventInJsonType", label, map);
}

}  // namespace KeEventReporter

/// Of the bridge to the ad SDK.
struct Version {
  static constexpr std::string_view Build = "2.0";
  static constexpr std::string_view IosVersion = "3.4.8";
};

}  // namespace radever
