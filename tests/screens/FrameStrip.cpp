#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>

#include "board/commands/StartCommands.h"
#include "board/model/Move.h"
#include "events/activities/IActivityService.h"
#include "events/collect/CollectChallengeActivity.h"
#include "events/collect/ICollectChallengeService.h"
#include "events/tour/ITreasureTourService.h"
#include "flow/FlowTest.h"
#include "screens/Sheet.h"
#include "screens/menu/UIMain.h"

namespace radever {
namespace {

/// What one strip shows: the part of the screen, and how many frames it runs and keeps.
struct Film {
  int frames = 60;
  int every = 1;            ///< Keeps one frame in so many.
  glm::ivec2 origin{0, 0};  ///< Of the part shown, in pixels from the top left.
  glm::ivec2 size{1080, 1920};
  int shrink = 4;
};

/// Frames are searched for faults at a quarter of their size.
constexpr int Searched = 4;

/// How unlike two pictures of one size are around each square of `Block` pixels, by square: the mean difference of
/// their channels, 0 to 255, over the square and the eight around it. A change is judged where it happens, so that a
/// small thing popping is not lost in a still screen, and on more than a square, so that the edge of a moving thing is
/// not taken for a flash.
constexpr int Block = 8;
using Changes = std::vector<double>;
Changes Unlike(const platform::Picture& first, const platform::Picture& second) {
  const glm::ivec2 blocks{first.width / Block, first.height / Block};
  Changes squares(static_cast<std::size_t>(blocks.x) * blocks.y);
  for (int y = 0; y < blocks.y * Block; ++y) {
    for (int x = 0; x < blocks.x * Block * 4; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * first.width * 4 + x;
      squares[static_cast<std::size_t>(y / Block) * blocks.x + x / 4 / Block] +=
          std::abs(first.rgba[i] - second.rgba[i]);
    }
  }
  Changes around(squares.size());
  for (int y = 0; y < blocks.y; ++y) {
    for (int x = 0; x < blocks.x; ++x) {
      double sum = 0;
      int count = 0;
      for (int v = std::max(y - 1, 0); v <= std::min(y + 1, blocks.y - 1); ++v) {
        for (int u = std::max(x - 1, 0); u <= std::min(x + 1, blocks.x - 1); ++u, ++count)
          sum += squares[v * blocks.x + u];
      }
      around[static_cast<std::size_t>(y) * blocks.x + x] = sum / (count * Block * Block * 4);
    }
  }
  return around;
}

/// The frames to look at closely, counted from the first: a flash (a frame unlike both its neighbours while those are
/// alike: something shows for one frame, or is gone for one) and a jump (a step between two frames far larger than the
/// steps before and after it: a leap, a pop, a cut). Each is named by the first square where it shows, in pixels of
/// the part of the screen filmed.
std::vector<std::string> Suspects(const std::vector<platform::Picture>& frames) {
  constexpr double Noticed = 8;  // below this a change is a drifting petal, a twinkle or the edge of a moving thing
  constexpr double Unusual = 3;
  const int columns = frames.at(0).width / Block;
  std::vector<Changes> steps(1);  // from the frame before
  for (std::size_t i = 1; i < frames.size(); ++i) steps.push_back(Unlike(frames[i - 1], frames[i]));
  std::vector<std::string> suspects;
  for (std::size_t i = 1; i + 1 < frames.size(); ++i) {
    const Changes across = Unlike(frames[i - 1], frames[i + 1]);
    std::optional<std::string> flash;
    std::optional<std::string> jump;
    for (std::size_t square = 0; square < across.size(); ++square) {
      const double before = steps[i][square];
      const double after = steps[i + 1][square];
      const double earlier = i > 1 ? steps[i - 1][square] : 0;
      const glm::ivec2 place = glm::ivec2{square % columns, square / columns} * Block * Searched;
      if (!flash && std::min(before, after) > Noticed && std::min(before, after) > Unusual * across[square]) {
        flash = fmt::format("frame {} flashes at {}, {}: {:.1f} from its neighbours, {:.1f} across", i, place.x,
                            place.y, std::min(before, after), across[square]);
      }
      if (!jump && i > 1 && before > Noticed && before > Unusual * std::max(earlier, after)) {
        jump = fmt::format("frame {} jumps at {}, {}: {:.1f} from the one before, {:.1f} around", i, place.x, place.y,
                           before, std::max(earlier, after));
      }
    }
    for (auto* suspect : {&flash, &jump}) {
      if (*suspect) suspects.push_back(**suspect);
    }
  }
  return suspects;
}

/// Steps the real game through one animation a frame at a time and lays the frames out in reading order, so that a
/// jump, a flash or a pop shows as one picture unlike its neighbours. tools/frame-strip names the folder; by default
/// the strips land in the test's own.
class FrameStrip : public FlowTest {
 protected:
  /// Films from a still frame, then does `action` and films what comes of it.
  void Record(const std::string& name, const Film& film, const std::function<void()>& action = {}) {
    const auto& pictures = Device().Pictures();
    std::vector<platform::Picture> shots;
    std::vector<platform::Picture> small;
    for (int frame = 0; frame < film.frames; ++frame) {
      if (frame == 2 && action) action();
      Frames(1);
      platform::Picture shot = Crop(Capture(), film.origin, film.size);
      small.push_back(pictures.Scale(shot, film.size.x / Searched, film.size.y / Searched));
      if (frame % film.every == 0) shots.push_back(std::move(shot));
    }
    const std::filesystem::path file =
        std::filesystem::path{Setting("RADEVER_STRIPS", folder.Path().string())} / (name + ".png");
    std::ofstream notes(std::filesystem::path{file}.replace_extension(".txt"));
    for (const std::string& suspect : Suspects(small)) notes << suspect << '\n';
    const platform::Picture strip = Compose(pictures, shots, film.size.x > film.size.y ? 4 : 8, film.shrink);
    std::ofstream(file, std::ios::binary) << pictures.EncodePng(strip);
    EXPECT_EQ(pictures.Load(file.string(), std::max(strip.width, strip.height)).width, strip.width);
  }

  /// The board of a game screen, from the top of the score board to the prop buttons.
  static constexpr Film OnTheBoard{.frames = 36, .origin = {0, 300}, .size = {1080, 1300}, .shrink = 3};

  /// Last in the ranking, so that the next win climbs it.
  void JoinTheChallenge() {
    auto& challenge = *GetService<ICollectChallengeService>().TryGetCurrentCollectChallengeActivity();
    challenge.Join();
    GetService<IActivityService>().SaveActivity(challenge);
  }
};

TEST_F(FrameStrip, Deal) {
  Start();
  Levels().CurrentLevel().SetValue(12);
  UI().ShowUI<UIGame>([this](UIGame&) { SendCommand<CmdStartNormalLevel>({12}); });
  Record("deal", {.frames = 150, .every = 3, .origin = {0, 300}, .size = {1080, 1300}, .shrink = 3});
}

TEST_F(FrameStrip, PairByTap) {
  Open(Draw({"A..A", "BC.D", "DCB."}));
  Record("pair-tap", OnTheBoard, [this] { Tap(At(0, 2)); });
}

TEST_F(FrameStrip, PairBySlide) {
  Open(Draw({"A...", "..A.", "BCBC"}));
  Record("pair-slide", OnTheBoard, [this] { Drag(At(0, 2), At(2, 2)); });
}

TEST_F(FrameStrip, Combo) {
  Open(Draw({"AABBCCDD", "EEFFGGHH", "IJKLIJKL"}));
  for (const float column : {0.f, 2.f}) {
    Tap(At(column, 2));
    Frames(10);
  }
  Record("combo", {.frames = 90, .every = 2, .shrink = 4}, [this] { Tap(At(4, 2)); });
}

TEST_F(FrameStrip, Shuffle) {
  Open(Draw({"ABCD", "BADC", "CDAB", "DCBA"}));
  GetService<IPropDataService>().Shuffle().SetValue(3);
  Record("shuffle", {.frames = 100, .every = 2, .origin = {0, 300}, .size = {1080, 1300}, .shrink = 3},
         [this] { Tap("PropBtnShuffle"); });
}

TEST_F(FrameStrip, Fan) {
  Start();
  UI().ShowUI<UIMain>();
  AwaitPanel("UIMain");
  Record("fan", {.frames = 110, .every = 2}, [this] { Tap("btnPlay"); });
}

TEST_F(FrameStrip, Chest) {
  // Every fifth win opens a chest.
  Begin<CmdStartNormalLevel>({30});
  player.Win();
  ASSERT_TRUE(RunUntil([&] { return std::ranges::count(State().panels, "UINormalWin") > 0; }));
  Record("chest", {.frames = 300, .every = 5});
}

TEST_F(FrameStrip, RankUp) {
  Start();
  JoinTheChallenge();
  Begin<CmdStartNormalLevel>({32});
  player.Win();
  ASSERT_TRUE(RunUntil([&] { return TopPanel() == "UINormalWin"; }));
  Record("rank-up", {.frames = 300, .every = 3, .origin = {0, 200}, .size = {1080, 1400}, .shrink = 3});
}

TEST_F(FrameStrip, Crown) {
  Begin<CmdStartDailyChallenge>({DateTime{2026, 3, 2}});
  player.Win();
  AwaitPanel("UIDailyWin");
  Tap("btnBack");
  Frames(60);
  Record("crown", {.frames = 90, .every = 2, .size = {1080, 1000}, .shrink = 3});
}

TEST_F(FrameStrip, Medal) {
  Start();
  auto& tour = GetService<ITreasureTourService>();
  tour.WeeksStarted().SetValue({{ITreasureTourService::GetWeek(DateTime::Now()), 1}});
  // The seventh level of a week pays its first medal.
  tour.FirstLevel().SetValue(1);
  tour.CurrentLevel().SetValue(7);
  Begin<CmdStartTreasureTour>({7});
  player.Win();
  ASSERT_TRUE(RunUntil([&] { return TopPanel() == "UITreasureTourWin"; }));
  Record("medal", {.frames = 240, .every = 4});
}

}  // namespace
}  // namespace radever
