#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace radever {

/// Nothing unless the whole text is a decimal number that fits.
inline std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  return error == std::errc{} && end == text.end() ? std::optional{value} : std::nullopt;
}

}  // namespace radever
