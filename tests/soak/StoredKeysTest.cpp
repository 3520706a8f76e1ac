#include <fmt/ranges.h>

#include <climits>
#include <filesystem>
#include <set>

#include "board/levels/INormalLevelService.h"
#include "engine/core/Failures.h"
#include "events/tour/ITreasureTourService.h"
#include "support/GameTest.h"
#include "support/PlayerBot.h"
#include "support/TouchPlayer.h"

namespace radever {
namespace {

using enum PlayerBot::Course;
using namespace std::string_literals;
using Values = platform::SqliteStore::Values;

/// Every key that the game stores. A key that a played profile holds and this list lacks fails the test.
const std::vector<std::string> StoredKeys = [] {
  std::vector<std::string> keys{"AttributionFirstTimeSuccess",
                                "AttributionIsOfferWall",
                                "AutoClickHintCount",
                                "AutoDragHintCount",
                                "AutoZoom",
                                "CurrentBg",
                                "CurrentFont",
                                "CurrentHardLevel",
                                "CurrentNormalLevel",
                                "DailyChallengeData",
                                "DailyChallengeGameSave",
                                "DailyQuests",
                                "DailyQuestsLastLoginDate",
                                "DailyQuestsPhase",
                                "DebugMode",
                                "ExpPattern10600",
                                "ExpUndo10600",
                                "ExperimentFirstTimeLogin",
                                "ExperimentVersion",
                                "FirstRun",
                                "FirstRunToday",
                                "GuideFirstRun",
                                "HardGameSave",
                                "HasRating",
                                "Hightlight",
                                "HintCount",
                                "Language",
                                "LoginDays",
                                "LoginReward_ClaimedFlags",
                                "LoginReward_LastProgressedDate",
                                "LoginReward_UnlockedDayCount",
                                "Music",
                                "NormalGameSave",
                                "NotificationCount",
                                "PlayerAvatar",
                                "PlayerName",
                                "RedDot_ThemeClicked",
                                "ReviewedLevels",
                                "ShuffleCount",
                                "Sound",
                                "TotalGame",
                                "TotalWin",
                                "TotalWinLifeTime",
                                "TreasureTourCollectGoal",
                                "TreasureTourCurrentLevel",
                                "TreasureTourCurrentWeek",
                                "TreasureTourGameSave",
                                "TreasureTourMedalCountDict",
                                "TreasureTourScoreGoal",
                                "TreasureTourSparePairs",
                                "TreasureTourStartLevel",
                                "TreasureTourWeekCanPopFlag",
                                "TreasureTourWeekStarted",
                                "UnlockedBgs",
                                "UnlockedFonts",
                                "Vibrate",
                                "VibratePower",
                                "WinStreak",
                                "adRemoved",
                                "guide_first_run"};
  for (const char* day : {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"}) {
    keys.push_back(fmt::format("activity_CollectChallengeActivity{}", day));
  }
  return keys;
}();

/// Keys that rightly change with another: a start whose last day cannot be read is the first of a new day, which deals
/// the day's quests, counts a day of logins and unlocks a day of login rewards; a tour week that cannot be read is
/// begun where the player stands.
const std::set<std::pair<std::string_view, std::string_view>> Follows{
    {"DailyQuestsLastLoginDate", "DailyQuests"},
    {"FirstRunToday", "LoginDays"},
    {"LoginReward_LastProgressedDate", "LoginReward_UnlockedDayCount"},
    {"TreasureTourCurrentWeek", "TreasureTourStartLevel"}};

/// What a damaged or meddled-with store may hold in place of a key's own value.
struct Garbage {
  std::string_view name;
  /// Gives the value to put in place of what the key holds, or of nothing.
  platform::SqliteStore::Value (*instead)(const std::optional<platform::SqliteStore::Value>& held);
};

bool HoldsText(const std::optional<platform::SqliteStore::Value>& held) {
  return held && std::holds_alternative<std::string>(*held);
}

constexpr Garbage Garbages[] = {
    {"bytes", [](const auto&) -> platform::SqliteStore::Value { return "\xff\xfe\0{[\x80\"\x01z"s; }},
    {"the wrong type",
     [](const auto& held) -> platform::SqliteStore::Value {
       if (HoldsText(held)) return 1;
       return std::string{"1"};
     }},
    {"the largest number",
     [](const auto& held) -> platform::SqliteStore::Value {
       if (HoldsText(held)) return std::string{"99999999999999999999999"};
       return INT_MAX;
     }},
    {"the smallest number",
     [](const auto& held) -> platform::SqliteStore::Value {
       if (HoldsText(held)) return std::string{"-9223372036854775808"};
       return INT_MIN;
     }},
    {"JSON of another shape",
     [](const auto&) -> platform::SqliteStore::Value {
       return std::string{R"([{"": [null, true, -1e308]}, "x", {}])"};
     }},
    {"JSON with fields of the wrong type",
     [](const auto&) -> platform::SqliteStore::Value {
       return std::string{
           R"({"board": "x", "level": -7, "dayData": [1], "1": null, "202603": {"dayData": {"40": 3}},
               "group": "a", "participated": 5, "npcs": {"a": 1}, "Item1": "b", "id": -1, "progress": 1e300})"};
     }},
};

void PrintTo(const Garbage& garbage, std::ostream* out) { *out << garbage.name; }

class StoredKeysTest : public GameTest, public testing::WithParamInterface<Garbage> {
 protected:
  static constexpr std::string_view Morning = "2026-03-09T09:00:00";

  /// A player of a week who has been everywhere: levels of every kind, the tour, a game left in the middle.
  void PlayAWeek() {
    Launch();
    bot.FinishTutorial();
    bot.Win(Normal, 2);
    Stop();
    Store().SetInt("CurrentNormalLevel", ITreasureTourService::UnlockedLevel + 1);
    options.clock = "2026-03-03T09:00:00";
    Launch();
    bot.Win(Hard);
    bot.Win(Daily);
    bot.Win(Tour);
    bot.ComeBackIn(6);
    bot.Enter(Normal);
    hands.PlayPairs(2);
    Stop();
  }

  /// Starts the game on these values, with the same clock and randomness each time, and rests on the menu.
  Values LaunchOn(const Values& values) {
    for (const auto& file : std::filesystem::directory_iterator(options.dataDir)) {
      if (file.path().filename().string().starts_with("preferences.db")) std::filesystem::remove(file.path());
    }
    for (const auto& [key, value] : values) {
      if (const int* number = std::get_if<int>(&value)) {
        Store().SetInt(key, *number);
      } else {
        Store().SetString(key, std::get<std::string>(value));
      }
    }
    options.clock = Morning;
    options.seed = 7;
    LaunchToMenu();
    Seconds(1);
    return Store().All();
  }

  PlayerBot bot{*this};
  TouchPlayer hands{*this};
};

TEST_P(StoredKeysTest, AGameStartsMenusAndPlaysWhateverAKeyHoldsAndLeavesTheOthersBe) {
  PlayAWeek();
  const Values profile = Store().All();
  for (const auto& [key, value] : profile)
    EXPECT_THAT(StoredKeys, testing::Contains(key)) << "Garbage is never tried on it";
  // What a launch rewrites (dates, the day's quests, pop-ups shown) is not held to the profile.
  const Values calm = LaunchOn(profile);
  Stop();
  std::vector<std::string> untouched;
  for (const auto& [key, value] : profile) {
    if (calm.contains(key) && calm.at(key) == value) untouched.push_back(key);
  }

  for (const std::string& key : StoredKeys) {
    const auto held = profile.contains(key) ? std::optional{profile.at(key)} : std::nullopt;
    const std::string story = fmt::format("With {} in {}", GetParam().name, key);
    Values poisoned = profile;
    poisoned.insert_or_assign(key, GetParam().instead(held));

    const Values after = LaunchOn(poisoned);
    ASSERT_EQ(Failures::Count(), 0) << story;
    std::vector<std::string> changed;
    for (const std::string& other : untouched) {
      if (other == key || Follows.contains({key, other})) continue;
      if (!after.contains(other) || after.at(other) != profile.at(other)) changed.push_back(other);
    }
    EXPECT_THAT(changed, testing::IsEmpty()) << story;

    const int level = GetService<INormalLevelService>().CurrentLevel().Value();
    ASSERT_NO_THROW(bot.Win(Normal)) << story;
    // The highest level kept stays the level to play.
    const int next = level < INormalLevelService::HighestStoredLevel ? level + 1 : level;
    EXPECT_EQ(GetService<INormalLevelService>().CurrentLevel().Value(), next) << story;
    ASSERT_EQ(Failures::Count(), 0) << story;
    Stop();
    log.Clear();
  }
}

INSTANTIATE_TEST_SUITE_P(Garbage, StoredKeysTest, testing::ValuesIn(Garbages),
                         [](const testing::TestParamInfo<Garbage>& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace radever
