/*
 * Plays small drawn boards by touch and checks the level events, the step counter and the ads
 * around a level. Open brings a board in as a saved game under a chosen level number, and TapCell
 * then reaches its cells by their distance from the first one.
 */
#include "board/BoardEvents.h"
#include "board/Boards.h"
#include "board/commands/StartCommands.h"
#include "board/levels/INormalLevelService.h"
#include "screens/flow/LeaveCommands.h"
#include "screens/game/UIGame.h"
#include "services/AdsTest.h"
#include "services/counter/IForEventService.h"

namespace radever {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

class LevelEventsTest : public AdsTest {
 protected:
  void Open(const BoardGrid& board, int level) {
    const auto save = std::make_shared<NormalGameSave>();
    save->board = board;
    save->level = level;
    GetService<INormalLevelService>().CurrentLevel().SetValue(level);
    // The callback holds its own share of the save, which therefore lives until the command is
    // sent, whenever the panel calls back.
    UI().ShowUI<UIGame>([this, save](UIGame&) { SendCommand<CmdStartSave>(save); });
    AwaitPanel("UIGame");
  }

  void TapCell(float column, float row) {
    // The wait also counts as playing time: two taps take at least 4 seconds, which the pattern
    // time=[4-9] relies on.
    Seconds(2);
    const Rect first = *State().cell;
    Tap(first.Center() + Vec2{column, row} * first.size);
  }
};

TEST_F(LevelEventsTest, ALevelThatIsPlayedLostAndRestarted) {
  StartAndSettle();
  Open(Draw({"AB", "BA", "CC"}), 12);
  TapCell(0, 2);
  TapCell(1, 0);
  SendCommand<CmdLose>().Forget();
  AwaitPanel("UILose");
  Tap("btnRestart");
  AwaitPanel("UIGame");
  Frames(3);
  // The list is exact: opening from a save sends no normal_level_start, and the one at the end
  // belongs to the restart. The tap on CC leaves 6 - 2 = 4 tiles; the tap on B finds no partner,
  // which is the error and the second step.
  EXPECT_THAT(Events("normal_"),
              ElementsAre("normal_level_error level_name=12", "normal_level_dead level_name=12",
                          MatchesRegex("normal_level_end level_name=12 success=False step=2 time=[4-9] tile_left=4"),
                          "normal_level_restart level_name=12 where=normal_lose", "normal_level_start level_name=12"));
}

TEST_F(LevelEventsTest, APairAndAMissAreStepsAndACancelledChoiceTakesNoneBack) {
  StartAndSettle();
  Open(Draw({"AB", "BA", "CC"}), 12);
  TapCell(0, 2);
  TapCell(1, 0);
  const auto& counter = GetService<IForEventService>();
  EXPECT_EQ(counter.Step(), 2);
  SendEvent(UndoTilesEvent{.type = UndoType::MultiCancel});
  EXPECT_EQ(counter.Step(), 2);
  SendEvent(UndoTilesEvent{});
  EXPECT_EQ(counter.Step(), 1);
}

TEST_F(LevelEventsTest, TheThirdWinAsksForAReviewAndAnOfferWallPlayerThenSeesANativeAd) {
  SetSettings(R"({"standInAds": "all", "standInNetwork": "tapjoy"})");
  StartAndSettle();
  Open(Draw({"AA"}), 3);
  // The card comes up soon after the level opens, and its mere appearance must not yet be reported
  // as an impression.
  EXPECT_TRUE(RunUntil([&] { return Sdk().IsCardUp(); }, 1));
  EXPECT_THAT(Events("ad_impression"), IsEmpty());
  Seconds(2);
  TapCell(0, 0);
  AwaitPanel("UIReview");
  Tap("cancelBtn");
  AwaitPanel("UINormalWin");
  Seconds(1);
  EXPECT_THAT(Texts(), Contains("Native ad"));
}

}  // namespace
}  // namespace radever
