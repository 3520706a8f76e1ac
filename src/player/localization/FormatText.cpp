#include "player/localization/FormatText.h"

#include "platform/Log.h"

namespace radever {
namespace {

/// Whether every placeholder is a bare argument number. A width or a precision would let a single text of a
/// downloaded week ask for a string of gigabytes.
bool OnlyNumbered(std::string_view text) {
  for (std::size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at)) {
    if (text.substr(at).starts_with("{{")) {
      at += 2;
      continue;
    }
    const std::size_t end = text.find_first_not_of("0123456789", at + 1);
    if (end == std::string_view::npos || text[end] != '}') return false;
    at = end + 1;
  }
  return true;
}

std::string Unfilled(std::string_view text, std::string_view fault) {
  Log::Error("The placeholders of \"{}\" do not match its arguments: {}", text, fault);
  return std::string{text};
}

}  // namespace

std::string FormatText(std::string_view text, fmt::format_args args) {
  if (!OnlyNumbered(text)) return Unfilled(text, "a placeholder holds more than the number of an argument");
  try {
    return fmt::vformat(text, args);
  } catch (const fmt::format_error& error) {
    return Unfilled(text, error.what());
  }
}

}  // namespace radever
