/*
 * Turns the selected language into texts. Init restores and checks the stored language, then
 * registers ChangeLanguage, which at each change reloads the table, tells the fonts and refreshes
 * the finished text. Lookups through Get end in Find, which reads that one table.
 */
#include "player/localization/LocalizationService.h"

#include "board/levels/ITablesService.h"
#include "engine/core/Failures.h"
#include "engine/render/Fonts.h"
#include "framework/assets/IAssetService.h"
#include "framework/device/PlatformUtils.h"
#include "framework/prefs/IPrefService.h"
#include "platform/Log.h"
#include "player/data/IFirstRunService.h"

namespace radever {

namespace {

// 11 to 13 take "th" despite their last digit: 112 % 100 / 10 is 1, which returns "th", while 122
// gives 2 there and goes on to "nd".
std::string_view OrdinalSuffix(int number) {
  if (number % 100 / 10 == 1) return "th";
  switch (number % 10) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
  }
}

}  // namespace

void LocalizationService::Init() {
  GetService<IPrefService>().Persist(language, LanguageKey);
  // NameOf and TagOf throw for a number outside the table, so a bad stored one is replaced before
  // ChangeLanguage can pass it on.
  if (const int stored = static_cast<int>(language.Value()); stored < 0 || stored >= LanguageCount) {
    language.SetWithoutInvoke(LanguageEnum::English);
  }
  // Comes before ChangeLanguage is registered, so a first start loads one table and not two.
  if (GetService<IFirstRunService>().IsFirstRun()) language.SetValue(Parse(PlatformUtils::SystemLanguage()));
  language.RegisterAndInvoke(this, &LocalizationService::ChangeLanguage);
}

std::string LocalizationService::GetLocalName(LanguageEnum named) const {
  const std::string name{NameOf(named)};
  if (const CountryInfo* row = GetService<ITablesService>().Tables().CountryInfoTable().GetOrDefault(name)) {
    return row->localName;
  }
  Log::Error("Can't find local name for {}", name);
  return {};
}

std::string LocalizationService::Rank(int rank) const {
  const bool chinese =
      language.Value() == LanguageEnum::ChineseSimplified || language.Value() == LanguageEnum::ChineseTraditional;
  return fmt::format("{}{}", rank, chinese ? "" : OrdinalSuffix(rank));
}

// The pointer leads into currentLanguageData and dangles once LoadLanguage replaces the table, so
// it must be used at once, as Get does.
const std::string* LocalizationService::Find(std::string_view key) const {
  if (const auto entry = currentLanguageData.find(key); entry != currentLanguageData.end()) return &entry->second;
  Failures::Warn(fmt::format("Can't find key {} in {}", key, NameOf(language.Value())));
  return nullptr;
}

void LocalizationService::ChangeLanguage(LanguageEnum selected) {
  LoadLanguage(selected);
  Fonts::Current().SetLanguage(std::string{TagOf(selected)});
  // Get reads the table just loaded, so this has to follow LoadLanguage.
  finished = Get("finished");
}

void LocalizationService::LoadLanguage(LanguageEnum selected) {
  const auto asset = GetService<IAssetService>().Load<TextAsset>(NameOf(selected));
  if (!asset) return;
  try {
    const Json json = Json::Parse(asset.text);
    // Filled apart from the current table, so a value that is not a text throws before anything in
    // use has changed.
    decltype(currentLanguageData) table;
    for (const auto& [key, text] : json.AsObject()) table[key] = text.AsString();
    currentLanguageData = std::move(table);
  } catch (const JsonError& error) {
    Failures::Report(fmt::format("The text table {} is not a JSON object of texts: {}", asset.name, error.what()));
  }
}

}  // namespace radever
