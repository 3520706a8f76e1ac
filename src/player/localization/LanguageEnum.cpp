#include "player/localization/LanguageEnum.h"

#include <algorithm>
#include <array>

namespace radever {

namespace {

struct LanguageRow {
  std::string_view name;
  SystemLanguage onDevice;
};

using enum SystemLanguage;

/// In the order of LanguageEnum.
constexpr auto Languages = std::to_array<LanguageRow>({
    {"English", English},
    {"French", French},
    {"German", German},
    {"Spanish", Spanish},
    {"Indonesian", Indonesian},
    {"Italian", Italian},
    {"Portuguese", Portuguese},
    {"Hindi", Hindi},
    {"Japanese", Japanese},
    {"Korean", Korean},
    {"Russian", Russian},
    {"Thai", Thai},
    {"Malay", Malay},
    {"ChineseSimplified", ChineseSimplified},
    {"ChineseTraditional", ChineseTraditional},
    {"Vietnamese", Vietnamese},
    {"Arabic", Arabic},
    {"Polish", Polish},
    {"Dutch", Dutch},
    {"Hungarian", Hungarian},
    {"Czech", Czech},
    {"Romanian", Romanian},
    {"Greek", Greek},
    {"Swedish", Swedish},
    {"Slovak", Slovak},
    {"Finnish", Finnish},
    {"Luxembourgish", Luxembourgish},
    {"Danish", Danish},
    {"Norwegian", Norwegian},
    {"Icelandic", Icelandic},
    {"Serbian", SerboCroatian},
    {"Turkish", Turkish},
    {"Lithuanian", Lithuanian},
    {"Ukrainian", Ukrainian},
    {"Slovenian", Slovenian},
    {"Latvian", Latvian},
    {"Estonian", Estonian},
    {"Croatian", Croatian},
    {"Bengali", Bengali},
    {"Punjabi", Punjabi},
    {"Telugu", Telugu},
    {"Marathi", Marathi},
    {"Tamil", Tamil},
    {"Urdu", Urdu},
});
static_assert(Languages.size() == LanguageCount);

}  // namespace

std::string_view NameOf(LanguageEnum language) { return Languages.at(static_cast<size_t>(language)).name; }

LanguageEnum Parse(SystemLanguage deviceLanguage) {
  if (deviceLanguage == Chinese) return LanguageEnum::ChineseSimplified;
  const auto row = std::ranges::find(Languages, deviceLanguage, &LanguageRow::onDevice);
  return row == Languages.end() ? LanguageEnum::English : static_cast<LanguageEnum>(row - Languages.begin());
}

}  // namespace radever
