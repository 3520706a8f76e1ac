/*
 * Checks the rules of the weekday challenge without its screens: how long a participation lasts,
 * how rivals score, how a day is stored and how ranks are shared. The tests move the device clock,
 * join an activity and read its state back. SetClock also refreshes the activities, while setting
 * Device().Clock() directly leaves UpdateNpcs as the only call that brings the rivals up to date.
 * A start time other than Monday at nine goes into options.clock before Begin, because Begin
 * starts the game.
 */
#include <nlohmann/json.hpp>

#include "collect/CollectTest.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/Random.h"
#include "events/activities/NpcNameService.h"
#include "events/collect/ActivityRankItem.h"
#include "screens/flow/FlowEvents.h"

namespace radever {
namespace {

using ActivityTest = CollectTest;

// 6 March 2026 is a Friday. A participation joined at 23:30 runs for 24 hours, so it is still the
// current one at 23:00 on Saturday, and by 23:45 it can be collected and Saturday takes over.
TEST_F(ActivityTest, AParticipationOutlastsItsDayExceptFromSaturdayIntoSunday) {
  options.clock = "2026-03-06T23:30:00";
  Begin();
  On("Saturday").Join();
  EXPECT_FALSE(On("Saturday").participated) << "it is not open on Friday";
  On("Friday").Join();

  SetClock("2026-03-07T23:00:00");
  EXPECT_EQ(Challenge().TryGetCurrentCollectChallengeActivity(), &On("Friday"));
  SetClock("2026-03-07T23:45:00");
  EXPECT_TRUE(On("Friday").canTryCollect);
  EXPECT_EQ(Challenge().TryGetCurrentCollectChallengeActivity(), &On("Saturday"));
  On("Saturday").Join();

  // Saturday was joined at 23:45 and has hours left, yet Sunday becomes the current activity. The
  // win then credits its 4 items to both, while Friday, already over, stays at 0.
  SetClock("2026-03-08T08:00:00");
  EXPECT_EQ(Challenge().TryGetCurrentCollectChallengeActivity(), &On("Sunday"));
  EXPECT_EQ(Challenge().ItemType().Value(), 0);
  On("Sunday").Join();
  Challenge().SetInGameCollectChallengeItemCount(4);
  SendEvent(GameWinEvent{GameMode::Normal});

  Restart();
  EXPECT_EQ(On("Friday").playerScore, 0);
  EXPECT_EQ(On("Saturday").playerScore, 4);
  EXPECT_EQ(On("Sunday").playerScore, 4);
}

TEST_F(ActivityTest, AClockSetBackDropsTheParticipationAndADamagedRecordStartsAfresh) {
  // The text breaks off inside the npcs, so it cannot be parsed, and the participated flag before
  // the break must not count either.
  Store().SetString("activity_CollectChallengeActivityMonday", R"({"participated":true,"npcs":[{"score":)");
  Begin();
  EXPECT_FALSE(Monday().participated);
  Monday().Join();
  EXPECT_TRUE(Monday().participated);
  SetClock("2026-03-02T08:00:00");
  EXPECT_FALSE(Monday().participated);
  EXPECT_FALSE(Monday().canTryCollect);
}

TEST_F(ActivityTest, RivalsOnlyGainStopAtTheEndAndLeaveTheSharedGeneratorAlone) {
  Begin();
  Monday().Join();
  std::vector<Npc> earlier = Monday().npcs;
  for (const auto time : {"2026-03-02T09:01:01", "2026-03-02T09:40:00", "2026-03-02T20:00:00", "2026-03-03T09:00:01"}) {
    Device().Clock().SetLocalTime(time);
    // The copy foretells the next value of the shared generator. If UpdateNpcs drew from that
    // generator, the two values would differ.
    Random expected = Random::Shared();
    Monday().UpdateNpcs();
    EXPECT_EQ(Random::Shared().Next(), expected.Next());
    // The last of the 49 rivals is left out, since it ends with a score of 0.
    for (int i = 0; i < 48; ++i) EXPECT_GE(Monday().npcs[i].score, std::max(earlier[i].score, 4.f)) << time;
    earlier = Monday().npcs;
  }
  EXPECT_THAT(earlier.front().score, testing::AllOf(testing::Ge(168), testing::Le(188)));
  EXPECT_EQ(earlier.back().score, 0);

  Device().Clock().SetLocalTime("2026-03-06T09:00:00");
  Monday().UpdateNpcs();
  EXPECT_EQ(Monday().npcs.front().score, earlier.front().score);
}

TEST_F(ActivityTest, EachWeekdayIsStoredUnderItsOwnKeyInTheFormThatOlderRecordsHave) {
  Begin();
  Monday().Join();
  SetClock("2026-03-02T10:00:00");
  Monday().UpdateNpcs();
  Activities().SaveActivity(Monday());
  Frames(1);

  for (const auto* weekday : {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"}) {
    SCOPED_TRACE(weekday);
    const std::string text = Store().GetString(std::string{"activity_CollectChallengeActivity"} + weekday, "");
    // An ordered_json keeps members in the order of the text, so the check below covers their
    // order as well as their names.
    const auto record = nlohmann::ordered_json::parse(text);
    std::vector<std::string> members;
    for (const auto& [member, value] : record.items()) members.push_back(member);
    EXPECT_THAT(members,
                testing::ElementsAre("participated", "startTime", "endTime", "participateTime", "participateEndTime",
                                     "canTryCollect", "npcs", "playerScore", "NpcCount"));
    EXPECT_EQ(record["NpcCount"], 49);
    // Only the day that is open has worked out its period.
    EXPECT_EQ(record["endTime"] != 0, std::string_view{weekday} == "Monday");
  }
  // Scores are whole but written as floats: a score of 23 has to appear as "score":23.0 in the
  // record.
  const std::string monday = Store().GetString("activity_CollectChallengeActivityMonday", "");
  EXPECT_THAT(monday,
              testing::HasSubstr(R"("score":)" + std::to_string(static_cast<int>(Monday().npcs[0].score)) + ".0,"));
}

TEST_F(ActivityTest, RivalsAreNamedFromTheListAndAllAsGuestsWithoutIt) {
  Begin();
  Monday().Join();
  const auto guests = [](const std::vector<std::string>& names) {
    return std::ranges::count_if(names, [](const std::string& name) { return name.starts_with("Player_"); });
  };
  std::vector<std::string> names;
  for (const Npc& npc : Monday().npcs) names.push_back(npc.name);
  EXPECT_THAT(guests(names), testing::AllOf(testing::Ge(3), testing::Le(30)));

  Catalogue::Current().Add("Assets/Radever/TextAssets/Names/robot_name.txt", TextAsset{"robot_name", ""});
  // A service of its own is initialised after the list is replaced, as the running game's has
  // already read the names.
  NpcNameService unlisted;
  unlisted.Init();
  names.clear();
  for (int i = 0; i < 20; ++i) names.push_back(unlisted.GetRandomName());
  EXPECT_EQ(guests(names), 20);
  EXPECT_GT(std::set(names.begin(), names.end()).size(), 1u);
}

TEST_F(ActivityTest, EqualScoresShareARankWithThePlayerFirst) {
  Begin();
  Monday().Join();
  Seconds(0.1);
  Monday().UpdateNpcs();
  const auto rows = SendCommand<CmdCollectChallengeRankListWithPlayer>({Monday(), 0});
  ASSERT_EQ(rows.size(), 50u);
  // Five rivals share rank 1 at indexes 0 to 4. The player leads those on rank 2, which follows
  // directly instead of becoming rank 6, and the 44 rivals behind are sorted by name.
  EXPECT_EQ(PlayerIndexOf(rows), 5);
  EXPECT_EQ(std::ranges::count(rows, 1, &ItemData::rank), 5);
  EXPECT_EQ(std::ranges::count(rows, 2, &ItemData::rank), 45);
  EXPECT_TRUE(std::ranges::is_sorted(rows | std::views::drop(6), {}, &ItemData::name));
}

}  // namespace
}  // namespace radever
