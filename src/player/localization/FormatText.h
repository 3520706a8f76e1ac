#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace radever {

/// Fills the numbered placeholders ({0}, {1}…) of a translated text. One whose placeholders do not match the arguments,
/// or hold more than a number, is logged and returned as it is, so a translator's slip never breaks a screen.
std::string FormatText(std::string_view text, fmt::format_args args);

}  // namespace radever
