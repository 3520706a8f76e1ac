/*
 * Drives the game through pauses, resumes, clock jumps and restarts, and checks which reminders a
 * scripted notification system then holds. What is scheduled is read back from its pending list,
 * while reminders that have been shown count against a number kept in the store. The clock starts
 * at 19:00 on 2 March 2026, and the expected fire times follow from that.
 */
#include <set>

#include "framework/time/DateTime.h"
#include "support/GameTest.h"

namespace radever {
namespace {

using Permission = platform::Notifications::Permission;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class NotificationsTest : public GameTest {
 protected:
  NotificationsTest() { options.clock = "2026-03-02T19:00:00"; }

  void LeaveAndReturn() {
    Frames(2);
    Pause();
    Resume();
  }

  void JumpTo(std::string_view time) {
    Device().Clock().SetLocalTime(time);
    Frames(2);
  }

  // Keeps the order of the pending list, not of time, so 20:05 on the 2nd can come last. Seconds
  // are dropped, so the frames run in between do not change the result.
  std::vector<std::string> FireTimes() {
    std::vector<std::string> times;
    for (const auto& pending : System().Pending())
      times.push_back(DateTime{pending.fireTime.count()}.Format("d HH:mm"));
    return times;
  }

  platform::ScriptedNotifications& System() { return Device().Notifications(); }
  // The fallback of -99 makes a missing key fail the comparison instead of passing as a count.
  int Budget() { return Store().GetInt("NotificationCount", -99); }
};

TEST_F(NotificationsTest, EveryPauseReplacesTheRemindersWithEightDifferentOnes) {
  Start();
  for (int pause = 0; pause < 40; ++pause) {
    LeaveAndReturn();
    ASSERT_THAT(FireTimes(),
                ElementsAre("2 20:00", "2 23:00", "3 08:05", "3 10:05", "3 12:05", "3 15:05", "3 18:05", "2 20:05"));
    std::set<std::string> titles;
    for (const auto& pending : System().Pending()) titles.insert(pending.title);
    ASSERT_THAT(titles, SizeIs(8));
  }
}

TEST_F(NotificationsTest, ShownRemindersUseUpTheBudgetUntilTheNextDay) {
  Start();
  Frames(2);
  Pause();
  System().ShowDue(platform::Clock::Ticks{DateTime::Now().AddHours(1).Ticks()});
  Resume();
  Frames(2);
  EXPECT_THAT(System().displayed, SizeIs(1));
  EXPECT_EQ(Budget(), 2);

  LeaveAndReturn();
  JumpTo("2026-03-02T20:01:00");
  EXPECT_THAT(System().displayed, SizeIs(1));
  EXPECT_EQ(Budget(), 1);

  Restart();
  LeaveAndReturn();
  // The clock stood at 20:01 and one reminder was left in the budget, so a single one is
  // scheduled, an hour ahead.
  EXPECT_THAT(FireTimes(), ElementsAre("2 21:01"));
  JumpTo("2026-03-02T21:02:00");
  LeaveAndReturn();
  EXPECT_THAT(FireTimes(), IsEmpty());
  EXPECT_THAT(System().displayed, SizeIs(1));

  JumpTo("2026-03-03T07:00:00");
  Restart();
  EXPECT_EQ(Budget(), 2);
}

TEST_F(NotificationsTest, TheLatestRemindersWaitForThePermission) {
  for (const auto& [answer, sent] : {std::pair{Permission::Allowed, 8}, {Permission::Denied, 0}}) {
    System().answersAtOnce = false;
    Start();
    LeaveAndReturn();
    LeaveAndReturn();
    EXPECT_THAT(FireTimes(), IsEmpty());
    // Two pauses have passed without an answer. Allowed gives 8 reminders, not 16, so only one set
    // is sent.
    System().answer.set_value(answer);
    Frames(2);
    EXPECT_THAT(FireTimes(), SizeIs(sent));
    Stop();
  }
}

}  // namespace
}  // namespace radever
