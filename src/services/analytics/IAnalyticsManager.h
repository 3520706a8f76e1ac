#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace radever {

/// Booleans as analytics and the log spell them.
constexpr std::string_view TrueOrFalse(bool value) { return value ? "True" : "False"; }

/// One parameter of an event. Its value is text: a number's digits, "True" or "False", an enumerator's name.
struct AnalyticsParameter {
  template <class T>
  AnalyticsParameter(std::string name, const T& given) : name(std::move(name)) {
    if constexpr (std::is_same_v<T, bool>) {
      value = TrueOrFalse(given);
    } else if constexpr (std::is_enum_v<T>) {
      value = ToString(given);
    } else if constexpr (std::is_integral_v<T>) {
      value = std::to_string(given);
    } else {
      value = given;
    }
  }

  std::string name;
  std::string value;
};

/// Sends events to the analytics client; what comes before the client is ready is held and sent in order.
class IAnalyticsManager {
 public:
  virtual ~IAnalyticsManager() = default;

  virtual bool InitDone() const = 0;
  /// Echoes each event to the log.
  virtual void SetDebug(bool on) = 0;
  virtual void SetUserProperty(std::string name, std::string value) = 0;
  /// The name is worked out when the event is really sent.
  virtual void LogEvent(std::function<std::string()> name, std::vector<AnalyticsParameter> parameters) = 0;

  void Send(std::string name, std::vector<AnalyticsParameter> parameters = {}) {
    LogEvent([name = std::move(name)] { return name; }, std::move(parameters));
  }
};

}  // namespace radever
