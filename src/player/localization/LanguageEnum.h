#pragma once

#include <string_view>

#include "framework/device/SystemLanguage.h"

namespace radever {

// clang-format off
/// The display languages. The numbers are stored, so a new one goes at the end.
enum class LanguageEnum {
  English, French, German, Spanish, Indonesian, Italian, Portuguese, Hindi, Japanese, Korean, Russian,
  Thai, Malay, ChineseSimplified, ChineseTraditional, Vietnamese, Arabic, Polish, Dutch, Hungarian, Czech, Romanian,
  Greek, Swedish, Slovak, Finnish, Luxembourgish, Danish, Norwegian, Icelandic, Serbian, Turkish, Lithuanian,
  Ukrainian, Slovenian, Latvian, Estonian, Croatian, Bengali, Punjabi, Telugu, Marathi, Tamil, Urdu,
};
// clang-format on

inline constexpr int LanguageCount = static_cast<int>(LanguageEnum::Urdu) + 1;

/// The member's name, which addresses the language's texts and pictures.
std::string_view NameOf(LanguageEnum language);
/// The tag by which fonts choose the language's letter forms, such as "ja".
std::string_view TagOf(LanguageEnum language);

/// The display language for a device's; English when there is none for it.
LanguageEnum Parse(SystemLanguage deviceLanguage);

}  // namespace radever
