/*
 * Drives the game with random taps, drags, pauses, clock jumps and restarts, and fails if a
 * failure is counted, input stays locked too long or the menu can't be reached. Arrange picks the
 * profile from the seed before the launch; Act then draws one weighted action at a time. Pass runs
 * the counted frames and watches the input lock, while Note keeps the last steps for Story to
 * print. Since the choices come from one seeded generator, an extra draw anywhere changes the rest
 * of that seed's run.
 */
#include <fmt/ranges.h>

#include <deque>

#include "board/IBoardDataService.h"
#include "board/IGameService.h"
#include "engine/core/Random.h"
#include "engine/toolkit/EventSystem.h"
#include "framework/time/DateTime.h"
#include "soak/Soak.h"
#include "support/GameTest.h"
#include "ui/panels/IUIService.h"

namespace radever {
namespace {

// In seconds without a break, as SecondsLocked measures them.
constexpr double LongestLock = 15;
/// How often the monkey stops to find its way back to the menu.
constexpr int FramesBetweenWaysOut = 10'000;

/// Does to the game whatever comes into its head. The seed decides the player's profile and every step.
class MonkeyTest : public GameTest, public testing::WithParamInterface<int> {
 protected:
  // Must run before the launch, and the seed must not be negative, as it indexes the ad settings.
  // Seed 3 gets all ads, Tapjoy and a random level; seed 5 gets no ads, Organic and, being a
  // multiple of 5, an untouched new profile.
  void Arrange() {
    const int seed = GetParam();
    options.seed = seed;
    options.size = Vec2i{540, 960};
    SetSettings(fmt::format(R"({{"standInAds":"{}","standInNetwork":"{}"}})",
                            std::array{"all", "rewarded", "none"}[seed % 3], seed % 4 == 3 ? "Tapjoy" : "Organic"));
    if (seed % 5 == 0) return;
    Store().SetInt("GuideFirstRun", 1);
    Store().SetInt("CurrentNormalLevel", random.Range(3, 40));
    Store().SetInt("CurrentHardLevel", random.Range(1, 5));
  }

  void Act() {
    struct Action {
      int weight;
      void (MonkeyTest::*run)();
    };
    // The weights must add up to 1000, the range of the draw, or the search could run off the end.
    // A draw of 450 goes to 150, then 30, then -70, and so picks TapAnywhere.
    static constexpr Action actions[] = {
        {300, &MonkeyTest::TapAButton},   {120, &MonkeyTest::PlayAWhile},  {100, &MonkeyTest::TapAnywhere},
        {100, &MonkeyTest::DragAnywhere}, {60, &MonkeyTest::PressBack},    {260, &MonkeyTest::Linger},
        {20, &MonkeyTest::StepOut},       {12, &MonkeyTest::MoveTheClock}, {20, &MonkeyTest::TypeSomething},
        {4, &MonkeyTest::ResizeWindow},   {4, &MonkeyTest::Relaunch}};
    int draw = random.Range(0, 1000);
    const auto* action = std::ranges::find_if(actions, [&](const Action& a) { return (draw -= a.weight) < 0; });
    (this->*action->run)();
    if (Drive().HasQuit()) Relaunch();
  }

  /// Presses on as a player who wants out would.
  bool FindTheMenu() {
    // DragAnywhere may have left the finger down.
    Up();
    Resume();
    for (int tries = 0; tries < 200; ++tries) {
      Pass(45);
      if (TopPanel() == "UIMain" && !IsLocked()) return true;
      if (TopPanel() == "UIBackConfirm" && CanTap("btnYes")) {
        Tap("btnYes");
      } else {
        // Back two times in three; the random button gets past panels that back doesn't close.
        random.Range(0, 3) > 0 ? PressBack() : TapAButton();
      }
      // Leaving the game counts as a way out too, so a caller that wants to go on has to check
      // HasQuit and relaunch.
      if (Drive().HasQuit()) return true;
    }
    return false;
  }

  std::string Story() const {
    return fmt::format(
        "Seed {0}, frame {1}, on {2}, after:\n{3}\nReplay it with RADEVER_MONKEY_SEED={0} RADEVER_MONKEY_RUNS=1 "
        "RADEVER_MONKEY_FRAMES={1} soak-tests --gtest_filter='Seeds/MonkeyTest.*'",
        GetParam(), frames, State().panels, fmt::join(trail, "\n"));
  }

  void Relaunch() {
    Note("relaunches");
    random.Range(0, 2) == 0 ? Kill() : Stop();
    Launch();
    // A lock seen in the ended game must not count against the new one.
    lockedSince.reset();
  }

  Random random{static_cast<uint64_t>(GetParam())};
  // Counts the frames that Pass runs. Those spent inside taps and drags or in StepOut are not
  // added.
  int frames = 0;
  /// On the game's stopwatch, which every frame moves on, taps and drags too, and no jump of the calendar.
  std::optional<double> lockedSince;

  double SecondsLocked() { return lockedSince ? Device().Clock().Monotonic() - *lockedSince : 0; }

 private:
  bool IsLocked() const { return GetService<IUIService>().IsLockInput(); }
  Vec2 Anywhere() { return Vec2{Device().Window().Size()} * Vec2{random.Value(), random.Value()}; }

  void Note(std::string what) {
    trail.push_back(fmt::format("{} {}: {}", frames, TopPanel(), what));
    if (trail.size() > 25) trail.pop_front();
  }

  // Ends early once the game has quit. The lock's start is noted on the first locked frame and
  // kept until a frame finds input free, so short locks with a free frame between them don't add
  // up.
  void Pass(int count) {
    for (; count > 0 && !Drive().HasQuit(); --count, ++frames) {
      Frames();
      if (!IsLocked()) {
        lockedSince.reset();
      } else if (!lockedSince) {
        lockedSince = Device().Clock().Monotonic();
      }
    }
  }

  void Linger() { Pass(random.Range(1, random.Range(0, 4) == 0 ? 180 : 30)); }

  void TapAButton() {
    const auto buttons = GameState::ReadButtons();
    // With nothing to tap, the step still passes frames, so the run moves on towards its length.
    if (buttons.empty()) return Pass(5);
    const auto& button = random.Pick(buttons);
    Note(button.name);
    Tap(button.area.Center());
    Pass(random.Range(0, 3));
  }

  void PlayAWhile() {
    const auto& board = GetService<IBoardDataService>();
    Note("plays");
    // The conditions are checked again before each move, since the last one may have won the level
    // or opened a panel.
    for (int moves = random.Range(1, 40); moves > 0 && TopPanel() == "UIGame" && !board.ValidMoves().empty(); --moves) {
      const auto cell = State().cell;
      if (!cell) return;
      // Copied, because playing the move changes the list it came from. The qualifier is needed
      // because the fixture's own Move function hides the type's name.
      const radever::Move move = random.Pick(board.ValidMoves());
      const auto at = [&](Vec2i place) { return cell->Center() + Vec2{place} * cell->size; };
      move.IsTap() ? Tap(at(move.from)) : Drag(at(move.from), at(move.Target()), 2);
      Pass(random.Range(1, 8));
    }
  }

  void TapAnywhere() {
    Note("taps");
    Tap(Anywhere());
  }

  /// Now and then the finger stays down through whatever comes next.
  void DragAnywhere() {
    Note("drags");
    Down(Anywhere());
    for (int steps = random.Range(1, 4); steps > 0; --steps) Move(Anywhere());
    if (random.Range(0, 8) > 0) Up();
  }

  void PressBack() {
    Note("back");
    Back();
  }

  void StepOut() {
    Note("steps out");
    Pause();
    Frames(random.Range(0, 5));
    Resume();
  }

  void MoveTheClock() {
    // The factor leans forward, and the upper bound of the index is exclusive. Half of 24 * 8
    // moves 96 hours ahead; the furthest back is 0.4 * 45 = 18 days.
    const double hours = random.Range(-0.4f, 1.f) * std::array{1, 24, 24 * 8, 24 * 45}[random.Range(0, 4)];
    Note(fmt::format("moves the clock by {:.1f} h", hours));
    Device().Clock().SetLocalTime(DateTime::Now().AddHours(hours).Format("yyyy-MM-ddTHH:mm:ss"));
  }

  void TypeSomething() {
    static constexpr std::array names{"", "<color=#F00>", "مرحبا 🀄", "{0}{",
                                      "A very long name indeed, longer than any box"};
    if (EventSystem::Current().FocusedField()) Type(random.Pick(names));
  }

  void ResizeWindow() {
    static constexpr std::array sizes{Vec2i{540, 960}, Vec2i{540, 1260}, Vec2i{768, 1024}, Vec2i{1280, 720}};
    Note("resizes");
    Device().Window().Resize(random.Pick(sizes));
  }

  std::deque<std::string> trail;
};

TEST_P(MonkeyTest, NothingFailsOrFreezesAndTheMenuIsAlwaysInReach) {
  const int length = SoakSetting("RADEVER_MONKEY_FRAMES", 20'000, 100'000);
  Arrange();
  Launch();
  // Looks for the menu after the first action that brings the count to 10'000, then to 20'000 and
  // so on. The mark moves by a fixed step, so frames spent on the way out count towards the next.
  for (int wayOut = FramesBetweenWaysOut; frames < length;) {
    Act();
    ASSERT_EQ(Failures::Count(), 0) << Story();
    ASSERT_LT(SecondsLocked(), LongestLock) << Story();
    log.Clear();
    if (frames < wayOut) continue;
    ASSERT_TRUE(FindTheMenu()) << Story();
    if (Drive().HasQuit()) Relaunch();
    wayOut += FramesBetweenWaysOut;
  }
  EXPECT_TRUE(FindTheMenu()) << Story();
}

const int FirstSeed = SoakSetting("RADEVER_MONKEY_SEED", 0, 0);
// The range leaves out its end: 6 runs from seed 0 are seeds 0 to 5. The seed also becomes the end
// of the test's name.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest,
                         testing::Range(FirstSeed, FirstSeed + SoakSetting("RADEVER_MONKEY_RUNS", 6, 50)),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace radever
