/*
 * Builds bools, 64-bit integers and JSON reads on the string and int entries of the preference
 * store.
 */
#include "framework/prefs/PlayerPrefService.h"

#include <charconv>

#include "engine/Engine.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"

namespace radever {

bool PlayerPrefService::GetBool(std::string_view key, bool defaultValue) const {
  return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PlayerPrefService::SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

std::int64_t PlayerPrefService::GetLong(std::string_view key, std::int64_t defaultValue) const {
  // The whole text has to be a number in range: "12x", an empty string and a value beyond 64 bits
  // all give the default.
  const std::string text = GetString(key);
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size() ? value : defaultValue;
}

void PlayerPrefService::SetLong(std::string_view key, std::int64_t value) { SetString(key, std::to_string(value)); }

void PlayerPrefService::ReadJson(std::string_view key, const std::function<void(const Json&)>& read) const {
  // A missing key is an ordinary case and must not reach the parser, whose failure is logged.
  if (!CurrentDevice().Preferences().HasKey(key)) return;
  try {
    read(Json::Parse(GetString(key)));
  } catch (const std::exception&) {
    Log::Warning("Failed to parse {}", key);
  }
}

}  // namespace radever
