/*
 * Checks the seven daily login gifts, both through the panel and directly through the service. A
 * visit on a new date unlocks one more day, a collected gift sets that day's flag, and the red dot
 * is lit while an unlocked gift waits. Days count from zero in the code and the button names, but
 * from one in the texts a player reads.
 */
#include "player/login/ILoginRewardService.h"
#include "player/themes/IThemeDataService.h"
#include "quests/ReturningPlayerTest.h"

namespace radever {
namespace {

using testing::Contains;

class LoginRewardTest : public ReturningPlayerTest {
 protected:
  ILoginRewardService& Logins() const { return GetService<ILoginRewardService>(); }

  int DaysAfterVisitOn(int day) {
    SetDay(day);
    Logins().RefreshDailyLogin();
    return Logins().UnlockedDayCount().Value();
  }

  void CollectAndThank() {
    Tap("btnCollect");
    AwaitPanel("UIRwd");
    // Login gifts are shown without the offer to double them.
    EXPECT_FALSE(CanTap("btnDouble"));
    Tap("btnBack");
    AwaitPanel("UILoginReward");
  }
};

TEST_F(LoginRewardTest, EightDaysOfLoginsGiveSevenGiftsOnceEach) {
  // Running totals after each day. Days 2 and 6 add no props, because their gifts are the
  // background and the font checked below.
  constexpr Props owned[]{{2, 0}, {2, 2}, {2, 2}, {6, 2}, {6, 6}, {9, 9}, {9, 9}};
  StoreFinishedLevels(4);
  for (int day = 0; day < 7; ++day) {
    SCOPED_TRACE(day);
    SetDay(day);
    LaunchToMenu();
    AwaitPanel("UILoginReward");
    EXPECT_TRUE(IsLit(RedDotNames::LoginReward));
    CollectAndThank();
    // The second tap on the same day must pay nothing, which the totals below would show.
    Tap("btnCollect");
    Seconds(0.1);

    EXPECT_EQ(TopPanel(), "UILoginReward");
    EXPECT_EQ(OwnedProps(), owned[day]);
    EXPECT_EQ(GetService<IThemeDataService>().IsBgUnlocked(5), day >= 2);
    EXPECT_EQ(GetService<IThemeDataService>().IsFontUnlocked(5), day == 6);
    EXPECT_FALSE(IsLit(RedDotNames::LoginReward));
    // The game is killed, not stopped, so the gift has to be stored by now.
    Kill();
  }

  SetDay(7);
  LaunchToQuietMenu();
  EXPECT_FALSE(CanTap("BtnLoginReward"));
  EXPECT_FALSE(Logins().AnyClaimable());
  EXPECT_EQ(Logins().UnlockedDayCount().Value(), 7);
  EXPECT_EQ(OwnedProps(), Props(9, 9));
}

TEST_F(LoginRewardTest, MissedDaysWaitAndLockedOnesCannotBeChosen) {
  StoreFinishedLevels(4);
  // Four days are open, and days 0 and 3 are collected. Days 1 and 2 therefore wait, while 4 to 6
  // are locked.
  Store().SetInt("LoginReward_UnlockedDayCount", 4);
  Store().SetString("LoginReward_ClaimedFlags", "[true,false,false,true,false,false,false]");
  LaunchToQuietMenu();
  Tap("BtnLoginReward");

  Tap("btnDay5");
  Seconds(0.3);
  EXPECT_THAT(Texts(), Contains("Unlocks on day 6 of the Daily Gifts"));
  // The tap on a locked day explains itself and leaves the selection where it was.
  EXPECT_EQ(Logins().SelectIndex().Value(), 2);

  Tap("btnDay1");
  CollectAndThank();
  EXPECT_EQ(OwnedProps(), Props(0, 2));
  EXPECT_EQ(Logins().SelectIndex().Value(), 2);
  EXPECT_TRUE(IsLit(RedDotNames::LoginReward));
  CollectAndThank();
  // With nothing left to collect, the selection moves to day 3, the last one unlocked.
  EXPECT_EQ(Logins().SelectIndex().Value(), 3);
}

TEST_F(LoginRewardTest, AnyOtherDateUnlocksExactlyOneDayOnceTheCalendarIsOpen) {
  StoreFinishedLevels(3);
  Start();
  // Three finished levels are too few: the date changes, but the count stays at 1.
  EXPECT_EQ(DaysAfterVisitOn(1), 1);
  EXPECT_FALSE(Logins().AnyClaimable());

  FinishLevels(4);
  EXPECT_EQ(DaysAfterVisitOn(0), 1) << "the day of the install";
  EXPECT_EQ(DaysAfterVisitOn(5), 2);
  Restart();
  EXPECT_EQ(DaysAfterVisitOn(5), 2);
  // Going back from day 5 to day 4 counts too: the date only has to differ from that of the last
  // visit.
  EXPECT_EQ(DaysAfterVisitOn(4), 3);
}

TEST_F(LoginRewardTest, StoredFlagsAreMadeSeven) {
  // Unreadable text gives seven unclaimed days, a short list is filled up with false, and a long
  // one loses its tail.
  const std::pair<const char*, const char*> cases[]{
      {"null", "[false,false,false,false,false,false,false]"},
      {"{", "[false,false,false,false,false,false,false]"},
      {"[true,true]", "[true,true,false,false,false,false,false]"},
      {"[true,false,true,true,true,true,true,false,false]", "[true,false,true,true,true,true,true]"},
  };
  for (const auto& [stored, mended] : cases) {
    Store().SetString("LoginReward_ClaimedFlags", stored);
    Start();
    EXPECT_EQ(Store().GetString("LoginReward_ClaimedFlags", ""), mended) << stored;
    Stop();
  }
}

TEST_F(LoginRewardTest, LockedThemesNameTheirDay) {
  Start();
  const auto& themes = GetService<IThemeDataService>();
  // Background 5 is the gift of day 2 and font 5 that of day 6, so the texts say 3 and 7. Font 4
  // is no login gift and has no such text.
  EXPECT_THAT(themes.GetBgLockText(5), testing::HasSubstr("day 3"));
  EXPECT_THAT(themes.GetFontLockText(5), testing::HasSubstr("day 7"));
  EXPECT_EQ(themes.GetFontLockText(4), "");
}

}  // namespace
}  // namespace radever
