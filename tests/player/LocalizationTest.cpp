/*
 * Checks the choice of display language, the lookup and filling of texts, and the labels, rows and
 * pictures that depend on the language. Speak puts a small JSON table into the catalogue under the
 * language's name and then selects that language, which makes the service read it. From there the
 * tests ask the service directly or look at components on screen.
 */
#include "engine/assets/Catalogue.h"
#include "engine/toolkit/Text.h"
#include "player/ServicesTest.h"
#include "player/localization/ILocalizationService.h"
#include "player/localization/LanguageItem.h"
#include "player/localization/LocalizedPicture.h"
#include "player/localization/LocalizedText.h"
#include "support/GameTest.h"

namespace radever {

namespace {

class Localization : public ServicesTest {
 protected:
  void Speak(LanguageEnum language, std::string table) {
    const std::string name{NameOf(language)};
    // The table must be in the catalogue before the language is set, because setting it is what
    // triggers the loading.
    Catalogue::Current().Add(name, TextAsset{name, std::move(table)});
    texts.Language().SetValue(language);
  }

  ILocalizationService& texts = GetService<ILocalizationService>();
};

TEST(DeviceLanguage, MapsToTheDisplayLanguageOfItsNameOrToEnglish) {
  // Most names carry over unchanged, while Chinese and SerboCroatian map to names of their own. A
  // language without a counterpart, or a number outside the enum such as 99, falls back to
  // English.
  const std::pair<SystemLanguage, std::string_view> cases[] = {
      {SystemLanguage::Portuguese, "Portuguese"},     {SystemLanguage::Urdu, "Urdu"},
      {SystemLanguage::Chinese, "ChineseSimplified"}, {SystemLanguage::ChineseTraditional, "ChineseTraditional"},
      {SystemLanguage::SerboCroatian, "Serbian"},     {SystemLanguage::Hebrew, "English"},
      {SystemLanguage::ChineseTW, "English"},         {static_cast<SystemLanguage>(99), "English"}};
  for (const auto& [device, display] : cases) EXPECT_EQ(NameOf(Parse(device)), display);
}

using DisplayLanguage = GameTest;

TEST_F(DisplayLanguage, OnlyTheFirstStartLooksAtTheDeviceLanguage) {
  options.locale = "he_IL";
  Start();
  // Hebrew is not a display language, so English is chosen and stored as 0; the stored value is
  // what later starts go by.
  EXPECT_EQ(Store().GetInt("Language", -1), 0);
  Stop();

  options.locale = "de_DE";
  // One past the last language: a stored value that is present but invalid. It leads to English
  // and not to the device's German, since this is no longer a first start.
  Store().SetInt("Language", LanguageCount);
  Start();
  EXPECT_EQ(GetService<ILocalizationService>().Language().Value(), LanguageEnum::English);
}

TEST_F(Localization, FillsPlaceholdersAndSurvivesFaultyTexts) {
  Speak(LanguageEnum::German,
        R"({"finished": "Vorbei", "both": "{1} vor {0}", "slip": "{0} und {1", "wide": "{{{0:>999999999}}}"})");
  EXPECT_EQ(texts.Finished(), "Vorbei");
  // Arguments are numbered, so a translation may swap them. An inserted "{0}" is not expanded
  // again, and 2.f prints as 2. Without arguments the text comes back as it is.
  EXPECT_EQ(texts.Get("both", 2.f, "{0}"), "{0} vor 2");
  EXPECT_EQ(texts.Get("both"), "{1} vor {0}");

  // One argument for two placeholders, an unclosed brace and an enormous width each return the raw
  // text and log a mismatch, three in all, instead of throwing.
  EXPECT_EQ(texts.Get("both", 1), "{1} vor {0}");
  EXPECT_EQ(texts.Get("slip", 1, 2), "{0} und {1");
  // Padded out, it would be a gigabyte that no screen could lay out.
  EXPECT_EQ(texts.Get("wide", 1), "{{{0:>999999999}}}");
  EXPECT_EQ(log.Count("do not match"), 3);

  // An absent key is returned as its own text, and its placeholder is not filled.
  EXPECT_EQ(texts.Get("absent {0}", 1), "absent {0}");
  EXPECT_THAT(log.Warnings(), testing::Contains("Can't find key absent {0} in German"));
  ExpectFailures(1);
}

TEST_F(Localization, ADamagedTableLeavesThePreviousOneWhole) {
  // The number 7 is no text, which spoils the whole table: even the valid entry before it is
  // dropped, and the English word stays.
  Speak(LanguageEnum::French, R"({"finished": "Fini", "hint": 7})");
  EXPECT_EQ(texts.Finished(), "Finished");
  ExpectFailures(1);
}

TEST_F(Localization, RanksAreOrdinalsExceptInChinese) {
  // 11, 12, 13 and 111 take "th" in spite of their last digit, while 21, 22 and 43 follow it. stoi
  // reads the leading digits and ignores the suffix.
  for (const std::string place :
       {"1st", "2nd", "3rd", "4th", "11th", "12th", "13th", "21st", "22nd", "43rd", "111th"}) {
    EXPECT_EQ(texts.Rank(std::stoi(place)), place);
  }
  Speak(LanguageEnum::ChineseTraditional, R"({"finished": "已結束"})");
  EXPECT_EQ(texts.Rank(21), "21");
}

TEST_F(Localization, EveryLanguageHasANameOfItsOwn) {
  for (int language = 0; language < LanguageCount; ++language) {
    EXPECT_NE(texts.GetLocalName(static_cast<LanguageEnum>(language)), "") << language;
  }
}

TEST_F(Localization, ALocalizedTextFollowsTheLanguageWhileItIsEnabled) {
  Speak(LanguageEnum::German, R"({"finished": "", "level": "Stufe {0}"})");
  auto& label = Show<Text>(Draft{}.With<Text>().With<LocalizedText>({.key = "level", .isFormat = true, .args = {"7"}}));
  EXPECT_EQ(label.GetText(), "Stufe 7");

  Speak(LanguageEnum::French, R"({"finished": "", "level": "Niveau {0}"})");
  EXPECT_EQ(label.GetText(), "Niveau 7");

  // A disabled label misses the change to German and keeps its French text. It has to catch up
  // when it is enabled again, or it would show the old language until the next change.
  label.SetActive(false);
  texts.Language().SetValue(LanguageEnum::German);
  EXPECT_EQ(label.GetText(), "Niveau 7");
  label.SetActive(true);
  EXPECT_EQ(label.GetText(), "Stufe 7");
}

TEST_F(Localization, TappingARowSelectsItsLanguage) {
  Speak(LanguageEnum::German, R"({"finished": ""})");
  auto& row = Show<LanguageItem>(LanguageItemLayout());
  row.Init(LanguageEnum::English, texts.Language());
  EXPECT_FALSE(row.objSelected->IsActive());

  Tap("LanguageItem");
  // One tap has to reach three places: the row's own mark, the texts of the service and the stored
  // setting, where English is 0.
  EXPECT_TRUE(row.objSelected->IsActive());
  EXPECT_EQ(texts.Finished(), "Finished");
  EXPECT_EQ(Store().GetInt("Language", -1), 0);
}

TEST_F(Localization, AWordWithoutAPictureInTheLanguageShowsTheEnglishOne) {
  // Two different sprites, so the result tells which folder it came from: "a" exists in German,
  // "b" only in English.
  const Sprite english = LoadSprite("star"), german = LoadSprite("leaf");
  Catalogue::Current().Add("Assets/Radever/Textures/Words/English/a.png", english);
  Catalogue::Current().Add("Assets/Radever/Textures/Words/English/b.png", english);
  Catalogue::Current().Add("Assets/Radever/Textures/Words/German/a.png", german);
  Speak(LanguageEnum::German, R"({"finished": ""})");
  EXPECT_EQ(LoadLocalizedPicture(*this, "Words", "a"), german);
  EXPECT_EQ(LoadLocalizedPicture(*this, "Words", "b"), english);
}

}  // namespace

}  // namespace radever
