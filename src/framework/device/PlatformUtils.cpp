#include "framework/device/PlatformUtils.h"

#include <locale>

#include "engine/Engine.h"
#include "framework/device/AndroidUtils.h"
#include "platform/Log.h"
#include "platform/Window.h"

namespace radever::PlatformUtils {
namespace {

bool OnDevice() { return !CurrentDevice().IsDevelopment(); }

// Percent-encodes text byte by byte for a link: "a b" becomes "a%20b", and "é" in UTF-8 becomes
// "%c3%a9". The percent sign is itself reserved, so one in the text is not read as the start of an
// escape.
std::string Escape(std::string_view text) {
  constexpr std::string_view reserved = R"( @&;:<>=?"'/\!#%+$,{}|^[]`)";
  std::string escaped;
  for (const char letter : text) {
    const auto byte = static_cast<unsigned char>(letter);
    const bool plain = byte >= 32 && byte <= 126 && reserved.find(letter) == std::string_view::npos;
    escaped += plain ? std::string{letter} : fmt::format("%{:02x}", byte);
  }
  return escaped;
}

std::string RegionCurrency() {
  try {
    // The international symbol is a three-letter code and a separator, such as "USD ", so the
    // first three characters are the code. The plain "C" locale has an empty symbol and falls
    // through to "XXX".
    const std::string symbol = std::use_facet<std::moneypunct<char, true>>(std::locale{""}).curr_symbol();
    if (!symbol.empty()) return symbol.substr(0, 3);
  } catch (const std::runtime_error&) {
    Log::Warning("The system's locale is not installed, so the region is unknown");
  }
  // ISO 4217's code for "no currency".
  return "XXX";
}

}  // namespace

radever::SystemLanguage SystemLanguage() {
  return OnDevice() ? AndroidUtils::SystemLanguage() : radever::SystemLanguage::English;
}

void Feedback(std::string_view email, std::string_view sub, std::string_view content) {
  const std::string link = fmt::format("mailto:{}?subject={}&body={}", email, Escape(sub), Escape(content));
  if (!OnDevice()) return Log::Info(link);
  CurrentDevice().Window().OpenUrl(link);
}

void NativeShare(const std::string& txt) {
  if (!OnDevice()) return Log::Info("NativeShare:{}", txt);
  AndroidUtils::NativeShare(txt);
}

void Toast(const std::string& txt) {
  if (!OnDevice()) return Log::Info("Toast:{}", txt);
  AndroidUtils::Toast(txt);
}

std::string GetCountry() { return OnDevice() ? AndroidUtils::GetCountry() : RegionCurrency(); }

void Vibrate(std::int64_t milliseconds, int effectID) {
  if (OnDevice()) AndroidUtils::Vibrate(milliseconds, effectID);
}

}  // namespace radever::PlatformUtils
