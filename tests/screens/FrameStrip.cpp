#include <fstream>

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

/// Steps the real game through one animation a frame at a time and lays the frames out in reading order, so that a
/// jump, a flash or a pop shows as one picture unlike its neighbours. tools/frame-strip names the folder; by default
/// the strips land in the test's own.
class FrameStrip : public FlowTest {
 protected:
  void Record(const std::string& name, const Film& film) {
    std::vector<platform::Picture> shots;
    for (int frame = 0; frame < film.frames; ++frame) {
      Frames(1);
      if (frame % film.every == 0) shots.push_back(Crop(Capture(), film.origin, film.size));
    }
    const std::filesystem::path file =
        std::filesystem::path{Setting("RADEVER_STRIPS", folder.Path().string())} / (name + ".png");
    const platform::Picture strip = Compose(Device().Pictures(), shots, film.size.x > film.size.y ? 4 : 8, film.shrink);
    std::ofstream(file, std::ios::binary) << Device().Pictures().EncodePng(strip);
    EXPECT_EQ(Device().Pictures().Load(file.string(), std::max(strip.width, strip.height)).width, strip.width);
  }

  /// The board of a game screen, from the top of the score board to the prop buttons.
  static constexpr Film OnTheBoard{.frames = 36, .origin = {0, 300}, .size = {1080, 1300}, .shrink = 3};

  void JoinTheChallenge() {
    auto& challenge = *GetService<ICollectChallengeService>().TryGetCurrentCollectChallengeActivity();
    challenge.Join();
    challenge.playerScore = 100'000;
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
  Tap(At(0, 2));
  Record("pair-tap", OnTheBoard);
}

TEST_F(FrameStrip, PairBySlide) {
  Open(Draw({"A...", "..A.", "BCBC"}));
  Drag(At(0, 2), At(2, 2));
  Record("pair-slide", OnTheBoard);
}

TEST_F(FrameStrip, Combo) {
  Open(Draw({"AABBCCDD", "EEFFGGHH", "IJKLIJKL"}));
  for (const float column : {0.f, 2.f}) {
    Tap(At(column, 2));
    Frames(10);
  }
  Tap(At(4, 2));
  Record("combo", {.frames = 90, .every = 2, .shrink = 4});
}

TEST_F(FrameStrip, Shuffle) {
  Open(Draw({"ABCD", "BADC", "CDAB", "DCBA"}));
  GetService<IPropDataService>().Shuffle().SetValue(3);
  Tap("PropBtnShuffle");
  Record("shuffle", {.frames = 100, .every = 2, .origin = {0, 300}, .size = {1080, 1300}, .shrink = 3});
}

TEST_F(FrameStrip, Fan) {
  Start();
  UI().ShowUI<UIMain>();
  AwaitPanel("UIMain");
  Tap("btnPlay");
  Record("fan", {.frames = 110, .every = 2});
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
  Record("rank-up", {.frames = 300, .every = 5});
}

TEST_F(FrameStrip, Crown) {
  Begin<CmdStartDailyChallenge>({DateTime{2026, 3, 2}});
  player.Win();
  AwaitPanel("UIDailyWin");
  Tap("btnBack");
  Record("crown", {.frames = 150, .every = 3});
}

TEST_F(FrameStrip, Medal) {
  Start();
  auto& tour = GetService<ITreasureTourService>();
  tour.WeeksStarted().SetValue({{ITreasureTourService::GetWeek(DateTime::Now()), 1}});
  tour.CurrentLevel().SetValue(18);
  Begin<CmdStartTreasureTour>({18});
  player.Win();
  ASSERT_TRUE(RunUntil([&] { return TopPanel() == "UITreasureTourWin"; }));
  Record("medal", {.frames = 240, .every = 4});
}

}  // namespace
}  // namespace radever
