/*
 * Compares the text tables of every language with the English ones, for the game itself and for
 * each folder under weeks. Read loads a table, Placeholders extracts the numbered slots of a text,
 * and ExpectEveryLanguageLikeEnglish checks keys, types, emptiness and slots.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "player/localization/LanguageEnum.h"

namespace radever {
namespace {

using nlohmann::ordered_json;

const std::filesystem::path Source{RADEVER_SOURCE};

// A file that cannot be opened or parsed throws, which fails the test.
ordered_json Read(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream) throw std::runtime_error("Cannot read " + file.string());
  return ordered_json::parse(stream);
}

// Order is ignored but repeats count: "{0} of {1}" equals "{1}: {0}", while "{0} {0}" differs from
// "{0}". Only digits between braces are recognised.
std::multiset<std::string> Placeholders(const std::string& text) {
  static const std::regex placeholder(R"(\{\d+\})");
  std::multiset<std::string> found;
  for (auto match = std::sregex_iterator(text.begin(), text.end(), placeholder); match != std::sregex_iterator();
       ++match) {
    found.insert(match->str());
  }
  return found;
}

/// Every language's table of a folder has the English keys, each with a text of its own and the same placeholders.
void ExpectEveryLanguageLikeEnglish(const std::filesystem::path& folder) {
  const ordered_json english = Read(folder / "English.json");
  ASSERT_TRUE(english.is_object()) << folder;
  // English is compared with itself as well, which still finds its empty texts.
  for (int index = 0; index < LanguageCount; ++index) {
    const std::string language{NameOf(static_cast<LanguageEnum>(index))};
    const ordered_json table = Read(folder / (language + ".json"));
    ASSERT_TRUE(table.is_object()) << language;
    std::set<std::string> extra;
    for (const auto& [key, text] : table.items()) {
      if (!english.contains(key)) extra.insert(key);
    }
    EXPECT_THAT(extra, testing::IsEmpty()) << folder << ' ' << language << " has keys that English lacks";
    for (const auto& [key, englishText] : english.items()) {
      const auto text = table.find(key);
      if (text == table.end()) {
        ADD_FAILURE() << folder << ' ' << language << " lacks " << key;
        continue;
      }
      // Asserted because get<std::string>() throws on any other type. A failed assertion leaves
      // only this function, so the caller goes on to the next folder.
      ASSERT_TRUE(text->is_string()) << language << ' ' << key;
      EXPECT_FALSE(text->get<std::string>().empty()) << language << ' ' << key;
      EXPECT_EQ(Placeholders(text->get<std::string>()), Placeholders(englishText.get<std::string>()))
          << language << ' ' << key;
    }
  }
}

TEST(TextTables, EveryLanguageHasEveryTextOfTheGameAndOfEachWeek) {
  ExpectEveryLanguageLikeEnglish(Source / "assets/texts");
  // Each entry of weeks has to be a folder with its own texts inside.
  for (const auto& week : std::filesystem::directory_iterator(Source / "weeks")) {
    ExpectEveryLanguageLikeEnglish(week.path() / "texts");
  }
}

}  // namespace
}  // namespace radever
