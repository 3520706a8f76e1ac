/*
 * Asks the Daily service directly, without its screen, which days are shown, open and finished,
 * and what it keeps in the store. StartOn sets today and starts the game, Win fills in finished
 * days, and Restart proves that the record is read back. The JSON is compared or supplied as text,
 * so these tests also fix its format.
 */
#include "events/DailyTest.h"

namespace radever {
namespace {

using testing::ElementsAre;
using testing::Pair;
using DailyChallengeServiceTest = DailyTest;

// The store's key for the record, a JSON object with one entry per month.
constexpr std::string_view RecordKey = "DailyChallengeData";

TEST_F(DailyChallengeServiceTest, ShowsTwelveMonthsAndUnlocksEveryDayUpToToday) {
  StartOn({2026, 3, 31});
  const struct {
    DateTime date;
    bool shown, unlocked;
    DateTime lastUnlocked;
  } cases[]{
      {{2026, 3, 31, 23, 59}, true, true, {2026, 3, 31}}, {{2026, 4, 1}, false, false, {2026, 3, 31}},
      {{2025, 4, 1}, true, true, {2025, 4, 30}},          {{2025, 3, 31}, false, true, {2025, 3, 31}},
      {{2024, 2, 10}, false, true, {2024, 2, 29}},        {{2027, 1, 1}, false, false, {2026, 3, 31}},
  };
  for (const auto& [date, shown, unlocked, lastUnlocked] : cases) {
    SCOPED_TRACE(date.Format("yyyy-MM-dd"));
    EXPECT_EQ(Daily().MonthCanShow(date), shown);
    EXPECT_EQ(Daily().IsDayUnlocked(date), unlocked);
    EXPECT_EQ(Daily().GetLastDateUnlocked(date), lastUnlocked);
  }
}

TEST_F(DailyChallengeServiceTest, TheClosestUnfinishedDayIsLaterIfItCanBeAndElseEarlier) {
  StartOn({2026, 3, 20});
  Win({2026, 1, 1}, 31);
  // March is left open on the 1st, the 2nd and from the 10th to the 14th. From the 3rd the search
  // passes the finished 4th to 9th and takes the 10th, though the 2nd is one day away.
  Win({2026, 3, 3}, 9);
  Win({2026, 3, 15}, 20);
  const std::pair<DateTime, DateTime> cases[]{
      {{2026, 3, 12}, {2026, 3, 12}},  // Unfinished itself.
      {{2026, 3, 3}, {2026, 3, 10}},   // Later, though the 2nd is nearer.
      {{2026, 3, 15}, {2026, 3, 14}},  // The 21st has not come.
      {{2026, 3, 25}, {2026, 3, 25}},  // Nor has this one.
      {{2026, 1, 7}, {2026, 1, 7}},    // Nothing is left.
      {{2026, 5, 5}, {2026, 5, 5}},    // No record.
  };
  for (const auto& [from, closest] : cases) EXPECT_EQ(Daily().GetClosestUnfinishedDate(from), closest);
}

TEST_F(DailyChallengeServiceTest, ADayAndAChestCountOnceAndOutliveTheRun) {
  StartOn({2026, 3, 20});
  EXPECT_TRUE(Daily().CompleteDate({2026, 3, 4}));
  EXPECT_FALSE(Daily().CompleteDate({2026, 3, 4}));
  Daily().CollectChest({2026, 3, 4}, ChestType::Silver);
  // A chest belongs to the month and not to the day, so another date in March adds no second
  // entry.
  Daily().CollectChest({2026, 3, 9}, ChestType::Silver);
  EXPECT_EQ(Store().GetString(RecordKey, ""),
            R"({"202603":{"collected":[1],"dayData":{"4":{"unlocked":true,"completed":true}}}})");

  Restart();
  EXPECT_TRUE(Daily().IsDayFinished({2026, 3, 4}));
  EXPECT_TRUE(Daily().IsChestCollected(ChestType::Silver));
  EXPECT_FALSE(Daily().IsChestCollected(ChestType::Bronze));
}

TEST_F(DailyChallengeServiceTest, DropsTheMonthsAndDaysOfARecordThatNoCalendarHas) {
  // Written before StartOn, so that the service meets this record when the game starts.
  Store().SetString(RecordKey, R"({
    "202613": {"collected": [2], "dayData": {"1": {"completed": true}}},
    "202600": {"collected": [2], "dayData": {"1": {"completed": true}}},
    "-5":     {"collected": [2], "dayData": {"1": {"completed": true}}},
    "202601": {"collected": [2], "dayData": {}},
    "202602": {"collected": [7, 2], "dayData": {"0": {"completed": true}, "29": {"completed": true},
                                                "5": {"completed": true}, "6": {"completed": false}}}})");
  StartOn({2026, 3, 20});
  // February alone keeps a medal. Months 13 and 0 and the key -5 are no months, and January has a
  // collected chest but no days.
  EXPECT_THAT(Daily().GetMedalInfo(), ElementsAre(Pair(2026, ElementsAre(2))));
  // February 2026 has 28 days, so the 0th and 29th are dropped and the 5th is the one finished
  // day. The 6th is on record as not completed and can still be won.
  EXPECT_EQ(Daily().GetFinishedDateCount({2026, 2, 1}), 1);
  EXPECT_TRUE(Daily().CompleteDate({2026, 2, 6}));
}

}  // namespace
}  // namespace radever
