/*
 * Checks what the player's settings, props, themes and login days look like in the store and after
 * a restart. A test sets the clock or the stored values, starts the game, changes something
 * through the services, and often restarts to see what was really kept. Values written before the
 * start stand for what an earlier session left behind.
 */
#include "framework/time/DateTime.h"
#include "player/data/IFirstRunService.h"
#include "player/data/IPropDataService.h"
#include "player/data/ISettingsDataService.h"
#include "player/data/IStatDataService.h"
#include "player/rewards/RewardKinds.h"
#include "player/themes/IThemeDataService.h"
#include "player/vibration/IVibrateService.h"
#include "services/experiments/Experiments.h"
#include "services/experiments/IExperimentService.h"
#include "support/GameTest.h"

namespace radever {

namespace {

using PlayerData = GameTest;

TEST_F(PlayerData, AFreshInstallStoresItsSettingsButNotItsProps) {
  Start();
  const std::pair<std::string, int> defaults[] = {{"Music", 1},       {"Sound", 1},      {"Vibrate", 1},
                                                  {"AutoZoom", 0},    {"Hightlight", 0}, {"VibratePower", 1},
                                                  {"CurrentFont", 0}, {"CurrentBg", 0},  {"FirstRun", 1}};
  // The fallback of -9 differs from the expected values, so a key that was not written is noticed.
  for (const auto& [key, value] : defaults) EXPECT_EQ(Store().GetInt(key, -9), value) << key;
  EXPECT_EQ(Store().GetString("UnlockedBgs", ""), "[]");
  EXPECT_EQ(Store().GetString("FirstRunToday", ""), std::to_string(DateTime(2026, 3, 2).Ticks()));
  // The count of 3 comes from the service while the store has no entry for it.
  EXPECT_FALSE(Store().HasKey("HintCount"));
  EXPECT_EQ(GetService<IPropDataService>().Hint().Value(), 3);
  EXPECT_TRUE(GetService<IFirstRunService>().IsFirstRun());
}

TEST_F(PlayerData, EachStartOnAnotherDayCountsAsALoginDay) {
  // Days are told apart by date, not by elapsed hours: ten minutes past midnight adds one, 23:00
  // on the same date does not. The last entry goes back in time and still counts, because only a
  // different date matters.
  const std::pair<std::string, int> starts[] = {
      {"2026-03-02T09:00:00", 1}, {"2026-03-02T23:00:00", 1}, {"2026-03-03T00:10:00", 2}, {"2026-02-20T12:00:00", 3}};
  for (const auto& [clock, days] : starts) {
    options.clock = clock;
    Start();
    EXPECT_EQ(GetService<IStatDataService>().LoginDays().Value(), days) << clock;
    EXPECT_EQ(GetService<IFirstRunService>().IsFirstRun(), clock == starts[0].first) << clock;
    Stop();
  }
}

TEST_F(PlayerData, RewardsAndChoicesSurviveARestart) {
  Start();
  // Hints go from 3 to 5 and shuffles from 3 to 4. The font reward is given twice, but the stored
  // list must hold font 5 once.
  Collect({std::make_shared<HintRwd>(2), std::make_shared<ShuffleRwd>(1), std::make_shared<LoginThemeFontRwd>(),
           std::make_shared<LoginThemeFontRwd>()});
  GetService<IThemeDataService>().CurrentFont().SetValue(5);
  GetService<ISettingsDataService>().Music().SetValue(false);
  Restart();

  auto& themes = GetService<IThemeDataService>();
  EXPECT_EQ(GetService<IPropDataService>().Hint().Value(), 5);
  EXPECT_EQ(GetService<IPropDataService>().Shuffle().Value(), 4);
  EXPECT_EQ(Store().GetString("UnlockedFonts", ""), "[5]");
  EXPECT_TRUE(themes.IsFontUnlocked(5));
  // Fonts and backgrounds share numbers but are unlocked separately.
  EXPECT_FALSE(themes.IsBgUnlocked(5));
  EXPECT_EQ(themes.GetTileFont(42).Name(), "tiles_5/42");
  EXPECT_THAT(Device().Speaker().Playing(), testing::IsEmpty());
}

TEST_F(PlayerData, StoredThemesThatDoNotExistReadAsTheFirst) {
  // Neither -1 nor 6 names a theme. Both must read as 0, and an unlock stored for 6 must not
  // count.
  Store().SetInt("CurrentFont", -1);
  Store().SetInt("CurrentBg", 6);
  Store().SetString("UnlockedBgs", "[6]");
  Start();

  auto& themes = GetService<IThemeDataService>();
  EXPECT_EQ(themes.CurrentFont().Value(), 0);
  EXPECT_EQ(themes.CurrentBg().Value(), 0);
  EXPECT_FALSE(themes.IsBgUnlocked(6));

  // PhotoBg has to pass the check that turns 6 into 0, or a player's own photo would be lost at
  // the next start.
  themes.CurrentBg().SetValue(ThemeConst::PhotoBg);
  Restart();
  EXPECT_EQ(GetService<IThemeDataService>().CurrentBg().Value(), ThemeConst::PhotoBg);
}

TEST_F(PlayerData, GroupAOfThePatternExperimentHasItsOwnClassicTiles) {
  Start();
  GetService<IExperimentService>().ForceSetGroup<ExpPattern10600>(ExperimentGroup::A);
  // The group is forced in a running game, and the themes are looked at only after the restart.
  Restart();

  auto& themes = GetService<IThemeDataService>();
  EXPECT_EQ(themes.GetTileFont(1).Name(), "tiles_0_test/1");
  EXPECT_EQ(themes.GetFontIconSprite(0).Name(), "c_font_0_test");
  // Font 1 keeps its usual icon: the experiment replaces the classic font alone.
  EXPECT_EQ(themes.GetFontIconSprite(1).Name(), "c_font_1");
}

TEST_F(PlayerData, VibrationFollowsItsSwitchAndStrength) {
  Start();
  Device().Java().RecordCalls();
  auto& settings = GetService<ISettingsDataService>();
  const auto pulseBoth = [&] {
    GetService<IVibrateService>().Vibrate(VibrateWhere::Default);
    GetService<IVibrateService>().Vibrate(VibrateWhere::TilePaired);
  };
  for (const int power : {-1, 0, 3, 2}) {
    settings.VibratePower().SetValue(power);
    pulseBoth();
  }
  settings.Vibrate().SetValue(false);
  pulseBoth();

  std::vector<std::int64_t> pulses;
  for (const auto& call : Device().Java().Calls("vibrate")) pulses.push_back(std::get<std::int64_t>(call.args.at(0)));
  // Ten requests lead to four calls. A strength that gives no pulse, or a switch that is off, must
  // make no call at all, not one with a length of zero.
  EXPECT_THAT(pulses, testing::ElementsAre(5, 10, 25, 50));
}

}  // namespace

}  // namespace radever
