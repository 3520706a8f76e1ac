/*
 * Plays the main menu and the panels opened from it by tapping named buttons, then compares the
 * texts, colours and active nodes on screen with the values held by the services. OpenMenu brings
 * a test to the menu, and a second call restarts the game, so that what is read afterwards must
 * have been stored. Progress is set through services instead of being played. Several tests change
 * a service value while a panel is open, because the screen has to follow without being reopened.
 */
#include "board/levels/INormalLevelService.h"
#include "board/model/GameMode.h"
#include "engine/Engine.h"
#include "engine/assets/Catalogue.h"
#include "engine/scene/Draft.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Inspection.h"
#include "engine/toolkit/ScrollRect.h"
#include "framework/prefs/IPrefService.h"
#include "player/data/ISettingsDataService.h"
#include "player/localization/ILocalizationService.h"
#include "player/profile/IProfileService.h"
#include "player/reddot/IRedDotService.h"
#include "player/themes/IThemeDataService.h"
#include "screens/guide/IGuideService.h"
#include "screens/menu/ActiveComponent.h"
#include "screens/menu/UIMain.h"
#include "support/GameTest.h"
#include "ui/panels/IUIService.h"

namespace radever {
namespace {

using testing::Contains;
using testing::ElementsAre;

class MenuTest : public GameTest {
 protected:
  /// Shows the menu without sitting through the splash.
  void OpenMenu() {
    // Services and nodes are fetched anew after a second call, since the restart lies between.
    IsAttached() ? Restart() : Start();
    GetService<IUIService>().ShowUI<UIMain>();
    AwaitPanel("UIMain");
  }

  // Waiting for the panel matters because the next tap looks for a button on it.
  void Open(std::string_view button, std::string_view panel) {
    Tap(button);
    AwaitPanel(panel);
  }

  /// Gives a language the English texts, but its own name for the Normal mode.
  static void Teach(LanguageEnum language, const std::string& normalMode) {
    // The table is a changed copy, stored under the other language's name. The search finds the
    // start of the entry; adding the entry's length moves to its value, where the 6 characters of
    // "Normal" are replaced. The English table must therefore contain the entry spelled and spaced
    // exactly like this.
    TextAsset table = Catalogue::Current().Load<TextAsset>("English");
    const std::string entry = R"("normal_mode": ")";
    table.text.replace(table.text.find(entry + "Normal") + entry.size(), 6, normalMode);
    Catalogue::Current().Add(std::string{NameOf(language)}, table);
  }

  // The service holds the level to play next, one more than those finished: 4 finished levels make
  // it 5.
  void SetFinishedLevels(int count) { GetService<INormalLevelService>().CurrentLevel().SetValue(count + 1); }
  static Node& Find(std::string_view name) { return *Scene::Current().Root().Find(name); }
};

TEST_F(MenuTest, EachPlayButtonNamesItsLevelAndStartsIt) {
  // The second round restarts out of the game that the first one opened.
  for (const auto& [button, label, mode] :
       {std::tuple{"btnPlay", "Normal 1", GameMode::Normal}, {"btnPlayHard", "Master 1", GameMode::Hard}}) {
    OpenMenu();
    EXPECT_THAT(Texts(), Contains(label));
    Open(button, "UIGame");
    EXPECT_EQ(State().mode, static_cast<int>(mode));
  }
}

TEST_F(MenuTest, ALockedButtonIsDarkAndSaysWhenItOpens) {
  // A fixed clock makes the day on the calendar known, here "05".
  options.clock = "2026-03-05T09:00:00";
  OpenMenu();
  EXPECT_THAT(Texts(), Contains("05"));

  for (const auto& [button, gate] : {std::pair{"BtnDailyChallenge", 5},
                                     {"BtnQuests", 10},
                                     {"BtnActivityCollectChallenge", 10},
                                     {"BtnTreasureTour", 20}}) {
    SCOPED_TRACE(button);
    // The reference is kept over both halves of the round, so the same image has to brighten when
    // the level changes.
    const auto& disc = Find(button).Require<Image>();
    // One level short of the gate: for 5, four are finished and the fifth is next, which must
    // still count as locked.
    SetFinishedLevels(gate - 1);
    Tap(button);
    Seconds(0.5);
    EXPECT_EQ(TopPanel(), "UIMain");
    EXPECT_THAT(Texts(), Contains(fmt::format("Win {} levels to unlock", gate)));
    EXPECT_FLOAT_EQ(disc.GetColor().r, 0.6f);

    // Colour and lock icon are checked with no frame in between, so they have to follow the value
    // at once.
    SetFinishedLevels(gate);
    EXPECT_FLOAT_EQ(disc.GetColor().r, 1);
    EXPECT_FALSE(disc.GetNode().Find("icon_lock")->IsActive());
  }
}

TEST_F(MenuTest, TheGiftsAppearAfterTheTutorialAndFourLevels) {
  OpenMenu();
  // The last pair takes the tutorial away again, so the button that the second pair brought up
  // must also disappear.
  for (const auto [taught, finished] : {std::pair{true, 3}, {true, 4}, {false, 4}}) {
    GetService<IGuideService>().GuideFirstRunDone().SetValue(taught);
    SetFinishedLevels(finished);
    EXPECT_EQ(CanTap("BtnLoginReward"), taught && finished == 4);
  }
}

TEST_F(MenuTest, TheLightBehindTheLogoTakesTheColourOfTheBackground) {
  OpenMenu();
  const Image& glow = Find("glow").Require<Image>();
  EXPECT_EQ(glow.GetColor(), (Color{0.51f, 0.95f, 1.00f}));
  GetService<IThemeDataService>().CurrentBg().SetValue(3);
  EXPECT_EQ(glow.GetColor(), (Color{0.44f, 0.69f, 0.84f}));
}

TEST_F(MenuTest, TheDailyPageSwingsALittleFromItsHead) {
  OpenMenu();
  // Five finished levels meet the gate of the daily challenge.
  SetFinishedLevels(5);
  const Node& page = Find("calendar_page");
  float least = 0, most = 0;
  // Forty steps of 0.1 s sample 4 seconds of the swing. The samples can miss the exact turning
  // points, hence the tolerance of 0.3 below.
  for (int step = 0; step < 40; ++step) {
    Seconds(0.1);
    least = std::min(least, page.Rotation());
    most = std::max(most, page.Rotation());
  }
  EXPECT_NEAR(least, -2.5f, 0.3f);
  EXPECT_NEAR(most, 2.5f, 0.3f);
}

TEST_F(MenuTest, AGroupShowsItsNodeOnlyWhileEveryConditionHolds) {
  Start();
  const Node& gated = Instantiate(
      Draft{}.With<ActiveGroup>().With<FirstRunActiveComponent>().With<LevelActiveComponent>({.activeLevel = 4}));
  const Node& single = Instantiate(Draft{}.With<LevelActiveComponent>({.activeLevel = 4}));
  // The second pair hides both nodes and the third must bring them back, so the conditions have to
  // go on listening while their node is inactive. The last pair separates the two: with 9 levels
  // but no tutorial only the single node shows.
  for (const auto [taught, finished] : {std::pair{false, 4}, {true, 3}, {true, 4}, {false, 9}}) {
    GetService<IGuideService>().GuideFirstRunDone().SetValue(taught);
    SetFinishedLevels(finished);
    EXPECT_EQ(gated.IsActive(), taught && finished >= 4);
    EXPECT_EQ(single.IsActive(), finished >= 4);
  }
}

TEST_F(MenuTest, SettingsSurviveARestart) {
  OpenMenu();
  Open("BtnMainSettings", "UIMainSettings");
  for (const char* button : {"Music", "Vibration", "Highlight"}) Tap(button);
  // Read after the tap and not assumed, so the check after the restart holds whichever way the
  // switch stood at first.
  const bool highlight = GetService<ISettingsDataService>().Hightlight().Value();
  EXPECT_FALSE(GetService<ISettingsDataService>().Vibrate().Value());
  // Vibration has just been switched off; picking a strength has to turn it on again, and that is
  // the state expected after the restart.
  Tap("VibrationPowerDropDown");
  Tap("Heavy");

  OpenMenu();
  auto& settings = GetService<ISettingsDataService>();
  EXPECT_TRUE(settings.Vibrate().Value()) << "choosing a strength turns vibration on";
  EXPECT_EQ(settings.VibratePower().Value(), 2);
  EXPECT_EQ(settings.Hightlight().Value(), highlight);
  Open("BtnMainSettings", "UIMainSettings");
  EXPECT_THAT(Texts(), Contains("Heavy"));
  EXPECT_TRUE(Find("Music").Find("off_slash")->IsActive());
  // Sound was never tapped and shows that the slash belongs to the switched-off button alone.
  EXPECT_FALSE(Find("Sound").Find("off_slash")->IsActive());
}

TEST_F(MenuTest, PrivacyAndContactOpenTheConfiguredAddresses) {
  // The addresses are set before the game starts, so they are in place when the settings panel is
  // built.
  SetSettings(R"({"privacyPolicyUrl": "https://a.example/p", "supportEmail": "help@a.example"})");
  OpenMenu();
  Open("BtnMainSettings", "UIMainSettings");
  Tap("btnPrivacy");
  Tap("btnContactUs");
  EXPECT_THAT(Device().Window().openedUrls,
              ElementsAre("https://a.example/p", "mailto:help@a.example?subject=Feedback&body="));
}

TEST_F(MenuTest, TheLanguageListOpensAtThePresentLanguageAndSwitchesAtOnce) {
  OpenMenu();
  auto& localization = GetService<ILocalizationService>();
  // The two values lie two apart, which the tap on the list below relies on.
  const auto present = static_cast<LanguageEnum>(20), chosen = static_cast<LanguageEnum>(22);
  // Different names for the Normal mode let the play button's label tell which table is in use.
  Teach(present, "First");
  Teach(chosen, "Second");
  localization.Language().SetValue(present);
  Open("BtnMainSettings", "UIMainSettings");
  Open("btnLanguage", "UILanguage");

  const Rect list = ScreenRectOf(Find("UILanguage").GetInChildren<ScrollRect>()->GetNode());
  // Rows are 126 high and y grows upwards, so 2.5 rows below the upper edge is the middle of the
  // third row. With language 20 in the first row that is 22; a list opened at its beginning would
  // give another language.
  Tap(Vec2{list.Center().x, list.Max().y - 2.5f * 126});
  EXPECT_EQ(localization.Language().Value(), chosen);
  EXPECT_EQ(TopPanel(), "UILanguage");

  Back();
  AwaitPanel("UIMainSettings");
  EXPECT_THAT(Texts(), Contains(localization.GetLocalName(chosen)));
  // The menu behind the settings must have changed its label too, without being opened again.
  EXPECT_THAT(Texts(), Contains("Second 1"));
}

TEST_F(MenuTest, HowToPlayAlwaysBeginsOnItsFirstPage) {
  OpenMenu();
  Open("BtnMainSettings", "UIMainSettings");
  // The first visit closes on the last page, so the second shows whether the panel starts over.
  // Two taps to the right reach the end, where that button can no longer be tapped.
  for (int visit = 0; visit < 2; ++visit) {
    Open("btnH2P", "UIHow2Play");
    EXPECT_FALSE(CanTap("btnLeft") || CanTap("btnDone"));
    Tap("btnRight");
    Tap("btnRight");
    EXPECT_FALSE(CanTap("btnRight"));
    Open("btnDone", "UIMainSettings");
  }
}

TEST_F(MenuTest, AThemeIsKeptAndALockedOneIsRefusedUntilItIsEarned) {
  OpenMenu();
  Open("BtnTheme", "UITheme");
  // The panel opens on the fonts, so a background cannot be tapped until BtnBackground changes the
  // tab.
  EXPECT_FALSE(CanTap("ThemeBgItem0"));
  Tap("ThemeFontItem2");
  Tap("BtnBackground");
  Tap("ThemeBgItem3");
  // This one is locked: the tap brings up its condition, and background 3 must still be the chosen
  // one after the restart.
  Tap("ThemeBgItem5");
  Seconds(0.5);
  EXPECT_THAT(Texts(), Contains(GetService<IThemeDataService>().GetBgLockText(5)));
  Tap("BtnFont");
  GetService<ILocalizationService>().Language().SetValue(LanguageEnum::German);
  Frames(2);
  EXPECT_THAT(Texts(), Contains("Klassisch"));

  OpenMenu();
  auto& themes = GetService<IThemeDataService>();
  EXPECT_EQ(themes.CurrentFont().Value(), 2);
  EXPECT_EQ(themes.CurrentBg().Value(), 3);
  EXPECT_TRUE(GetService<IRedDotService>().ThemeClicked().Value());

  // Font 5 joins the unlocked ones before the panel opens, and its tap is then accepted.
  themes.UnlockedFonts().SetValue({5});
  Open("BtnTheme", "UITheme");
  Tap("ThemeFontItem5");
  EXPECT_EQ(themes.CurrentFont().Value(), 5);
}

TEST_F(MenuTest, TheProfileShowsInTheSettingsAndAReservedNameSwitchesDebugMode) {
  OpenMenu();
  Open("BtnMainSettings", "UIMainSettings");
  Open("SettingsProfilePanel", "UIProfile");
  // An ordinary name follows each reserved one and must leave the mode as it was: on in the second
  // row, off in the fourth.
  for (const auto& [name, debugMode] : {std::pair{Device().Setting("debugOnName"), true},
                                        {"<b>Mei</b>", true},
                                        {Device().Setting("debugOffName"), false},
                                        {"<b>Mei</b>", false}}) {
    Tap("inputName");
    Type(name);
    Frames(2);
    // The default is the opposite of what is expected, so a preference that was never written
    // fails the check.
    EXPECT_EQ(GetService<IPrefService>().GetBool("DebugMode", !debugMode), debugMode) << name;
  }
  Tap("ProfileIconItem6");

  OpenMenu();
  Open("BtnMainSettings", "UIMainSettings");
  // The last name typed is the one kept, and its tags appear as plain characters instead of
  // styling the text.
  EXPECT_THAT(Texts(), Contains("<b>Mei</b>"));
  EXPECT_EQ(GetService<IProfileService>().Avatar().Value(), 6);
}

TEST_F(MenuTest, TheBackKeyAsksBeforeQuitting) {
  OpenMenu();
  Back();
  AwaitPanel("UIQuitConfirm");
  Open("btnNo", "UIMain");
  EXPECT_FALSE(Engine::Current().HasQuit());

  Back();
  Tap("btnYes");
  EXPECT_TRUE(RunUntil([] { return Engine::Current().HasQuit(); }, 2));
}

}  // namespace
}  // namespace radever
