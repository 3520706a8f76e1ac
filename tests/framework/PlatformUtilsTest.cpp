/*
 * Runs the platform helpers against a headless device and reads the results from its window, its
 * recorded Java calls and the log. Options are set before a device and engine are built from them.
 * In the development environment the same helpers leave the Java side untouched and log their text
 * instead.
 */
#include "framework/device/PlatformUtils.h"
#include "support/DrivenTest.h"

namespace radever {
namespace {

using testing::ElementsAre;
class PlatformUtilsTest : public DrivenTest {};

TEST_F(PlatformUtilsTest, TheLanguageFollowsTheLocale) {
  using enum SystemLanguage;
  // "in" is the old code for Indonesian that Java still uses. Hong Kong counts as Traditional, a
  // bare "zh" as Simplified.
  const std::pair<const char*, SystemLanguage> cases[] = {
      {"de_DE", German},         {"zh_TW", ChineseTraditional}, {"zh_HK", ChineseTraditional},
      {"zh", ChineseSimplified}, {"in_ID", Indonesian},         {"nn_NO", Norwegian},
      {"no_NO", Unknown}};
  for (const auto& [locale, language] : cases) {
    options.locale = locale;
    platform::HeadlessDevice device{options};
    const Engine engine{device};
    EXPECT_EQ(PlatformUtils::SystemLanguage(), language) << locale;
  }
  EXPECT_TRUE(log.Contains("SystemLanguage:zh-tw-ChineseTraditional"));
}

TEST_F(PlatformUtilsTest, TheDeviceIsReachedThroughTheBridge) {
  options.locale = "ja_JP";
  const Engine engine{Device()};
  Device().Java().RecordCalls();
  PlatformUtils::Vibrate(30, 0);
  PlatformUtils::NativeShare("Level 9");
  PlatformUtils::Toast("Saved");
  PlatformUtils::Feedback("help@example.org", "a b+c&é", "");
  // Lets outstanding work finish before the checks, one of which expects the toast on the UI
  // thread.
  Device().Java().Settle();

  EXPECT_EQ(PlatformUtils::GetCountry(), "JP");
  EXPECT_THAT(Device().Window().rumbles, ElementsAre(std::chrono::milliseconds{30}));
  EXPECT_EQ(Device().Java().Calls("startActivity").size(), 1);
  EXPECT_EQ(Device().Java().Calls("show").at(0).thread, platform::DesktopJava::UiThread);
  // The subject is escaped byte by byte in lower-case hex: a space becomes %20, and é, two bytes
  // in UTF-8, becomes %c3%a9.
  EXPECT_THAT(Device().Window().openedUrls, ElementsAre("mailto:help@example.org?subject=a%20b%2bc%26%c3%a9&body="));
}

TEST_F(PlatformUtilsTest, TheDevelopmentEnvironmentLeavesTheDeviceAlone) {
  options.development = true;
  options.locale = "ja_JP";
  const Engine engine{Device()};
  Device().Java().RecordCalls();
  PlatformUtils::Vibrate(30, 0);
  PlatformUtils::Toast("Saved");
  PlatformUtils::Feedback("help@example.org", "Feedback", "");

  // The Japanese locale is ignored here.
  EXPECT_EQ(PlatformUtils::SystemLanguage(), SystemLanguage::English);
  EXPECT_EQ(PlatformUtils::GetCountry().size(), 3);
  EXPECT_TRUE(Device().Java().Calls().empty());
  EXPECT_TRUE(log.Contains("Toast:Saved"));
  EXPECT_TRUE(log.Contains("mailto:help@example.org?subject=Feedback&body="));
}

}  // namespace
}  // namespace radever
