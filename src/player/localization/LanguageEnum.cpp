/*
 * Links each display language to its name, its tag and the device language it serves, through one
 * constant table whose row index is the enum's number. NameOf and TagOf index that table directly,
 * while Parse searches its device column and turns the position found back into the enum. Rows and
 * enum members must therefore be added together and in the same order.
 */
#include "player/localization/LanguageEnum.h"

#include <algorithm>
#include <array>

namespace radever {

namespace {

struct LanguageRow {
  std::string_view name;
  std::string_view tag;
  SystemLanguage onDevice;
};

using enum SystemLanguage;

/// In the order of LanguageEnum.
constexpr auto Languages = std::to_array<LanguageRow>({
    {"English", "en", English},
    {"French", "fr", French},
    {"German", "de", German},
    {"Spanish", "es", Spanish},
    {"Indonesian", "id", Indonesian},
    {"Italian", "it", Italian},
    {"Portuguese", "pt", Portuguese},
    {"Hindi", "hi", Hindi},
    {"Japanese", "ja", Japanese},
    {"Korean", "ko", Korean},
    {"Russian", "ru", Russian},
    {"Thai", "th", Thai},
    {"Malay", "ms", Malay},
    {"ChineseSimplified", "zh-cn", ChineseSimplified},
    {"ChineseTraditional", "zh-tw", ChineseTraditional},
    {"Vietnamese", "vi", Vietnamese},
    {"Arabic", "ar", Arabic},
    {"Polish", "pl", Polish},
    {"Dutch", "nl", Dutch},
    {"Hungarian", "hu", Hungarian},
    {"Czech", "cs", Czech},
    {"Romanian", "ro", Romanian},
    {"Greek", "el", Greek},
    {"Swedish", "sv", Swedish},
    {"Slovak", "sk", Slovak},
    {"Finnish", "fi", Finnish},
    {"Luxembourgish", "lb", Luxembourgish},
    {"Danish", "da", Danish},
    {"Norwegian", "nb", Norwegian},
    {"Icelandic", "is", Icelandic},
    {"Serbian", "sr", SerboCroatian},
    {"Turkish", "tr", Turkish},
    {"Lithuanian", "lt", Lithuanian},
    {"Ukrainian", "uk", Ukrainian},
    {"Slovenian", "sl", Slovenian},
    {"Latvian", "lv", Latvian},
    {"Estonian", "et", Estonian},
    {"Croatian", "hr", Croatian},
    {"Bengali", "bn", Bengali},
    {"Punjabi", "pa", Punjabi},
    {"Telugu", "te", Telugu},
    {"Marathi", "mr", Marathi},
    {"Tamil", "ta", Tamil},
    {"Urdu", "ur", Urdu},
});
// Stops the build on a missing or surplus row, but not on two swapped rows, which would give both
// languages each other's name and tag.
static_assert(Languages.size() == LanguageCount);

}  // namespace

// `at` throws std::out_of_range for a number outside the table, so a number read from the store
// must be checked first.
std::string_view NameOf(LanguageEnum language) { return Languages.at(static_cast<size_t>(language)).name; }

std::string_view TagOf(LanguageEnum language) { return Languages.at(static_cast<size_t>(language)).tag; }

LanguageEnum Parse(SystemLanguage deviceLanguage) {
  // No row carries the plain Chinese value, so without this line it would end up as English.
  if (deviceLanguage == Chinese) return LanguageEnum::ChineseSimplified;
  const auto row = std::ranges::find(Languages, deviceLanguage, &LanguageRow::onDevice);
  // SerboCroatian, for example, is found in row 30, which is LanguageEnum::Serbian.
  return row == Languages.end() ? LanguageEnum::English : static_cast<LanguageEnum>(row - Languages.begin());
}

}  // namespace radever
