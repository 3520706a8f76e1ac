#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/device/SystemLanguage.h"

/// What the game asks of the phone. In the development environment the answers are fixed and the actions only logged.
namespace radever::PlatformUtils {

/// English in the development environment.
radever::SystemLanguage SystemLanguage();
/// Opens a new mail to that address.
void Feedback(std::string_view email, std::string_view sub, std::string_view content);
void NativeShare(const std::string& txt);
void Toast(const std::string& txt);
/// The country's code in upper case; in the development environment, the code of the region's currency.
std::string GetCountry();
void Vibrate(std::int64_t milliseconds, int effectID);

}  // namespace radever::PlatformUtils
