#include "player/localization/FormatText.h"

#include "platform/Log.h"

namespace radever {

std::string FormatText(std::string_view text, fmt::format_args args) {
  try {
    return fmt::vformat(text, args);
  } catch (const fmt::format_error& error) {
    Log::Error("The placeholders of \"{}\" do not match its arguments: {}", text, error.what());
    return std::string{text};
  }
}

}  // namespace radever
