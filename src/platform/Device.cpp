/*
 * Looks up a text in the device's settings and throws, naming the key, when it is absent or of
 * another JSON type.
 */
#include "platform/Device.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace radever::platform {

std::string Device::Setting(std::string_view name) const {
  const auto setting = Settings().find(name);
  if (setting == Settings().end() || !setting->is_string()) {
    throw std::runtime_error(fmt::format("The settings hold no text \"{}\"; add it to settings.json", name));
  }
  return setting->get<std::string>();
}

}  // namespace radever::platform
