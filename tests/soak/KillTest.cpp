#include <fmt/ranges.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "board/levels/INormalLevelService.h"
#include "engine/core/Failures.h"
#include "events/tour/ITreasureTourService.h"
#include "framework/time/DateTime.h"
#include "platform/desktop/SqliteStore.h"
#include "player/data/IPropDataService.h"
#include "soak/Soak.h"
#include "support/GameTest.h"
#include "support/PlayerBot.h"

namespace radever {
namespace {

using enum PlayerBot::Course;
using Values = platform::SqliteStore::Values;
using Json = nlohmann::ordered_json;

constexpr std::string_view FirstMorning = "2026-03-02T09:00:00";
/// Each start comes this much later than the one before, so that the run spans days, weeks and their rewards.
constexpr int HoursBetweenStarts = 2;
/// What the player turns to next, round and round.
constexpr std::array Courses{Normal, Tour, Hard, Normal, Daily};

/// What the player owns, in a profile that never spends it.
int Wealth(const Values& values) {
  const auto count = [&](const char* key) {
    const auto found = values.find(key);
    return found == values.end() ? 0 : std::get<int>(found->second);
  };
  return count("HintCount") + count("ShuffleCount");
}

Json Parsed(const Values& values, const char* key) {
  const auto found = values.find(key);
  const std::string* text = found == values.end() ? nullptr : std::get_if<std::string>(&found->second);
  return text ? Json::parse(*text, nullptr, /*allow_exceptions=*/false) : Json{};
}

/// Everything that entitles the player to a reward, and the day: two moments with the same claims must have paid the
/// same. What changes in the middle of a level (scores, quest progress, the rivals of a challenge) is left out.
std::string Claims(const Values& values) {
  Json claims;
  for (const char* key : {"CurrentNormalLevel", "CurrentHardLevel", "DailyChallengeData", "DailyQuestsPhase",
                          "DailyQuestsLastLoginDate", "LoginDays", "LoginReward_ClaimedFlags",
                          "LoginReward_UnlockedDayCount", "TreasureTourCurrentWeek", "TreasureTourCurrentLevel",
                          "TreasureTourStartLevel", "TreasureTourMedalCountDict", "UnlockedFonts", "UnlockedBgs"}) {
    if (const auto found = values.find(key); found != values.end()) {
      std::visit([&](const auto& value) { claims[key] = value; }, found->second);
    }
  }
  for (Json quest : Parsed(values, "DailyQuests")) {
    if (quest.is_object()) quest.erase("progress");
    claims["DailyQuests"].push_back(quest);
  }
  for (const auto& [key, value] : values) {
    if (!key.starts_with("activity_")) continue;
    Json activity = Parsed(values, key.c_str());
    if (activity.is_object()) {
      activity.erase("npcs");
      activity.erase("playerScore");
    }
    claims[key] = activity;
  }
  return claims.dump();
}

/// What may only grow: no store ever holds less of it than an earlier one.
std::vector<std::pair<std::string, long>> Progress(const Values& values) {
  const auto number = [&](const char* key) -> long {
    const auto found = values.find(key);
    return found == values.end() ? 0 : std::get<int>(found->second);
  };
  long dailyWins = 0;
  const Json months = Parsed(values, "DailyChallengeData");
  for (const auto& [month, data] : months.items()) {
    const Json days = data.value("dayData", Json::object());
    for (const auto& [day, record] : days.items()) dailyWins += record.value("completed", false);
  }
  return {{"Normal level", number("CurrentNormalLevel")},
          {"Hard level", number("CurrentHardLevel")},
          {"Daily wins", dailyWins},
          {"Login days", number("LoginDays")},
          {"Tour week and level", number("TreasureTourCurrentWeek") * 1000 + number("TreasureTourCurrentLevel")},
          {"Props", Wealth(values)}};
}

/// The game killed at random moments while it plays on, as a phone ends an app that it needs the memory of.
class KillTest : public GameTest {
 protected:
  Values Saved() const { return platform::SqliteStore(options.dataDir / "preferences.db").All(); }
  /// None while a stopped game holds the file in the middle of writing.
  std::optional<Values> SavedIfFree() const {
    try {
      return Saved();
    } catch (const std::runtime_error&) {
      return std::nullopt;
    }
  }

  /// Plays on from what the store holds, course after course, collecting what the menu offers, until it is killed.
  [[noreturn]] void PlayUntilKilled(int start) {
    try {
      options.seed = static_cast<std::uint32_t>(start);
      options.clock =
          DateTime::FromIso8601(FirstMorning)->AddHours(start * HoursBetweenStarts).Format("yyyy-MM-ddTHH:mm:ss");
      Launch();
      const auto& tour = GetService<ITreasureTourService>();
      for (int level = start;; ++level) {
        const PlayerBot::Course course = Courses[level % Courses.size()];
        if (course == Tour && tour.WeekAllLevelsDone()) continue;
        bot.Win(course);
        bot.GoToMenu();
        if (Failures::Count() > 0) throw std::runtime_error("The game counted a failure");
        log.Clear();
      }
    } catch (const std::exception& error) {
      fmt::print(stderr, "Start {} gave up: {}\n", start, error.what());
      for (const auto& [level, message] : log.Lines()) fmt::print(stderr, "  | {}\n", message);
    }
    std::fflush(stderr);
    _exit(1);
  }

  /// Holds what the store has saved to what it saved before: nothing lost, and nothing paid twice.
  void Check(const Values& saved, std::string_view when) {
    const auto progress = Progress(saved);
    if (progressSeen.empty()) progressSeen = progress;
    for (std::size_t i = 0; i < progress.size(); ++i) {
      EXPECT_GE(progress[i].second, progressSeen[i].second) << progress[i].first << " went back, " << when;
    }
    progressSeen = progress;
    const auto [claims, first] = paidAt.try_emplace(Claims(saved), Wealth(saved));
    EXPECT_EQ(Wealth(saved), claims->second) << "The same claims paid differently, " << when << ":\n" << claims->first;
    ++checks;
  }

  PlayerBot bot{*this};
  std::vector<std::pair<std::string, long>> progressSeen;
  std::map<std::string, int> paidAt;
  int checks = 0;
};

TEST_F(KillTest, AGameKilledAtAnyMomentStartsAgainWithAllItWonAndPaysNothingTwice) {
  const int kills = SoakSetting("RADEVER_KILLS", 24, 200);
  std::mt19937 random{static_cast<std::uint32_t>(SoakSetting("RADEVER_KILL_SEED", 1, 1))};
  const auto someTime = [&](int most) {
    return std::chrono::milliseconds{std::uniform_int_distribution{20, most}(random)};
  };
  std::filesystem::create_directories(options.dataDir);
  {
    platform::SqliteStore store(options.dataDir / "preferences.db");
    store.SetInt("GuideFirstRun", 1);
    store.SetInt("CurrentNormalLevel", ITreasureTourService::UnlockedLevel + 1);
    store.Commit();
  }

  for (int start = 0; start < kills; ++start) {
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) PlayUntilKilled(start);
    // A stopped game has a store as whole as a killed one's, and goes on playing after each glance.
    for (int glances = std::uniform_int_distribution{0, 4}(random); glances > 0; --glances) {
      std::this_thread::sleep_for(someTime(500));
      kill(game, SIGSTOP);
      int status = 0;
      waitpid(game, &status, WUNTRACED);
      ASSERT_TRUE(WIFSTOPPED(status)) << "Start " << start << " ended by itself";
      if (const auto saved = SavedIfFree()) Check(*saved, fmt::format("stopped in start {}", start));
      kill(game, SIGCONT);
    }
    std::this_thread::sleep_for(someTime(600));
    int status = 0;
    ASSERT_EQ(waitpid(game, &status, WNOHANG), 0) << "Start " << start << " ended by itself";
    kill(game, SIGKILL);
    waitpid(game, &status, 0);
    Check(Saved(), fmt::format("killed in start {}", start));
  }

  RecordProperty("checks", checks);
  RecordProperty("claimsSeenTwice", checks - static_cast<int>(paidAt.size()));
  RecordProperty("progress", fmt::format("{}", progressSeen));
  // The last of it is there for the next start to show.
  const Values saved = Saved();
  options.clock =
      DateTime::FromIso8601(FirstMorning)->AddHours(kills * HoursBetweenStarts).Format("yyyy-MM-ddTHH:mm:ss");
  LaunchToMenu();
  EXPECT_EQ(GetService<INormalLevelService>().CurrentLevel().Value(), std::get<int>(saved.at("CurrentNormalLevel")));
  // On its way to the menu the start may collect what a new day offers; what it shows is what it holds, and a claim
  // met before still pays what it paid then.
  const Values& held = Store().All();
  EXPECT_EQ(GetService<IPropDataService>().Hint().Value() + GetService<IPropDataService>().Shuffle().Value(),
            Wealth(held));
  Check(held, "on the menu of the last start");
  bot.Win(Normal);
  RecordProperty("levels", GetService<INormalLevelService>().CurrentLevel().Value());
}

}  // namespace
}  // namespace radever
