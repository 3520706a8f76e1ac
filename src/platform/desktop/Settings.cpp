/*
 * Reads the packed settings.json, lays an optional second file over it and fills in the bundle
 * address when that is left empty. Both files pass through ReadObject, so LayOver starts from two
 * JSON objects. Faults found on the way end in Reject, whose exception names the file at fault.
 */
#include "platform/desktop/Settings.h"

#include <fmt/format.h>

#include <cctype>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/desktop/LocalFiles.h"

namespace radever::platform {
namespace {

using Json = nlohmann::ordered_json;

[[noreturn]] void Reject(const std::filesystem::path& file, std::string_view fault) {
  throw std::runtime_error(fmt::format("The settings file {} {}", file.string(), fault));
}

Json ReadObject(const std::filesystem::path& file) {
  const auto text = ReadFile(file);
  if (!text) Reject(file, "does not exist");
  try {
    Json settings = Json::parse(*text);
    if (!settings.is_object()) Reject(file, "must hold one JSON object");
    return settings;
  } catch (const Json::parse_error& error) {
    Reject(file, fmt::format("is not valid JSON: look near byte {}", error.byte));
  }
}

void LayOver(Json& settings, const Json& overlay, const std::filesystem::path& file) {
  for (const auto& [name, value] : overlay.items()) {
    // A name that the settings lack is created here as null, which skips the type check, so an
    // overlay can add settings as well as change them. Whole numbers and fractions may replace
    // each other, since both are called number.
    Json& setting = settings[name];
    if (!setting.is_null() && std::string_view(setting.type_name()) != value.type_name()) {
      Reject(file, fmt::format("must give \"{}\" as a JSON {}", name, setting.type_name()));
    }
    if (setting.is_object()) {
      LayOver(setting, value, file);
    } else {
      setting = value;
    }
  }
}

std::string FileUrl(const std::filesystem::path& path) {
  std::string url = "file://";
  for (const unsigned char c : path.string()) {
    // Other bytes are written as their hex code, so a space becomes %20.
    const bool plain = (c < 0x80 && std::isalnum(c)) || c == '/' || c == '.' || c == '-' || c == '_';
    url += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
  }
  return url;
}

}  // namespace

Json LoadSettings(const std::filesystem::path& assetFolder, const std::filesystem::path& overlayFile) {
  Json settings = ReadObject(assetFolder / "settings.json");
  if (!overlayFile.empty()) LayOver(settings, ReadObject(overlayFile), overlayFile);
  if (settings.value("bundleServerUrl", "").empty()) settings["bundleServerUrl"] = FileUrl(assetFolder / "bundles/");
  return settings;
}

}  // namespace radever::platform
