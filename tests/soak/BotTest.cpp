/*
 * Plays long stretches of the game through a bot, once over days of mixed levels and once through
 * a treasure tour week. Each day ends with a check that no failure was counted, and only then is
 * the log emptied, so a failing day's lines are still in it. At the end the saved progress must
 * match the number of levels the bot was told to win. The environment can set how long the runs
 * are.
 */
#include "board/levels/INormalLevelService.h"
#include "engine/core/Failures.h"
#include "events/daily/IDailyChallengeService.h"
#include "events/tour/ITreasureTourService.h"
#include "player/login/ILoginRewardService.h"
#include "soak/Soak.h"
#include "support/GameTest.h"
#include "support/PlayerBot.h"

namespace radever {
namespace {

using enum PlayerBot::Course;

constexpr int DaysInWeek = 7;

/// A day's share of an amount that is spread evenly over some days.
int Share(int amount, int day, int days) { return amount * (day + 1) / days - amount * day / days; }

class BotTest : public GameTest {
 protected:
  int DailyLevelsWon() const {
    int won = 0;
    for (const auto& [id, month] : GetService<IDailyChallengeService>().GetMonthsForOnlineSave()) {
      for (const auto& [number, day] : month.dayData) won += day.completed;
    }
    return won;
  }

  PlayerBot bot{*this};
};

TEST_F(BotTest, ANewPlayerWinsLevelsOfEveryKindDayAfterDay) {
  constexpr int FirstDaysLevels = 10;
  const int days = SoakSetting("RADEVER_BOT_DAYS", 2, 3 * DaysInWeek);
  // Must not be below FirstDaysLevels, since the difference is what the days share out.
  const int normal = SoakSetting("RADEVER_BOT_NORMAL", 12, 100);
  const int hard = SoakSetting("RADEVER_BOT_HARD", 1, 20);
  const int daily = SoakSetting("RADEVER_BOT_DAILY", 2, 30);

  Launch();
  bot.FinishTutorial();
  bot.Win(Normal, FirstDaysLevels);
  for (int day = 0; day < days; ++day) {
    bot.GoToMenu();
    bot.ComeBackIn(1);
    // The shares add up to the exact amount, because each day starts from the rounded total the
    // day before ended on. One hard level over 2 days gives 1/2 - 0 = 0 on day 0 and 1 - 0 = 1 on
    // day 1.
    bot.Win(Normal, Share(normal - FirstDaysLevels, day, days));
    bot.Win(Hard, Share(hard, day, days));
    bot.Win(Daily, Share(daily, day, days));
    ASSERT_EQ(Failures::Count(), 0) << "On day " << day;
    log.Clear();
  }

  // The current level is the next one to play and counting starts at 1, hence the + 1.
  EXPECT_EQ(GetService<INormalLevelService>().CurrentLevel().Value(), normal + 1);
  EXPECT_EQ(GetService<INormalLevelService>().CurrentHardLevel().Value(), hard + 1);
  EXPECT_EQ(DailyLevelsWon(), daily);
  EXPECT_FALSE(GetService<ILoginRewardService>().AnyClaimable());
}

TEST_F(BotTest, ATourWeekIsPlayedToItsLastMedalAndGivesWayToTheNext) {
  constexpr int WholeWeek = ITreasureTourService::WeekNodeCount;
  const int levels = SoakSetting("RADEVER_BOT_TOUR", 3, WholeWeek);
  const int days = std::min(levels, DaysInWeek);
  // Looks the service up at each use, so no reference is kept across ComeBackIn. Without auto& as
  // its return type the lambda would return by value.
  const auto tour = [this]() -> auto& { return GetService<ITreasureTourService>(); };

  Store().SetInt("CurrentNormalLevel", ITreasureTourService::UnlockedLevel + 1);
  LaunchToMenu();
  bot.GoToMenu();
  const int week = tour().CurrentWeek().Value();
  // The bounded run plays only the week's end; the whole week is played with touches alone.
  if (levels < WholeWeek) tour().CurrentLevel().SetValue(tour().FirstLevel().Value() + WholeWeek - levels);

  for (int day = 0; day < days; ++day) {
    if (day > 0) bot.ComeBackIn(1);
    bot.Win(Tour, Share(levels, day, days));
    bot.GoToMenu();
    ASSERT_EQ(Failures::Count(), 0) << "On day " << day;
    log.Clear();
  }
  EXPECT_TRUE(tour().WeekAllLevelsDone());
  EXPECT_NE(tour().MedalCountDict().at(week).back(), 0);
  if (levels == WholeWeek) EXPECT_EQ(tour().GetMedalCount(week), ITreasureTourService::MedalsPerWeek);

  // The loop came back days - 1 times, so this completes 7 days since the start: with 3 days, 2 +
  // 5 = 7.
  bot.ComeBackIn(DaysInWeek + 1 - days);
  bot.Enter(Tour);
  EXPECT_EQ(tour().CurrentWeek().Value(), week + 1);
  EXPECT_FALSE(tour().WeekAllLevelsDone());
}

}  // namespace
}  // namespace radever
