#pragma once

#include <cstdint>
#include <string>

#include "framework/device/SystemLanguage.h"

/// The device's side of PlatformUtils, through the Java bridge. A failure of the bridge reaches the caller.
namespace radever::AndroidUtils {

radever::SystemLanguage SystemLanguage();
void NativeShare(const std::string& text);
/// Returns without waiting for the toast.
void Toast(const std::string& text);
std::string GetCountry();
void Vibrate(std::int64_t duration, int effectID);

}  // namespace radever::AndroidUtils
