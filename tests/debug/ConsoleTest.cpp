/*
 * Works the debug console as a user would, tapping buttons and typing into fields that are found
 * by their captions or names. What a press has done is then read from the services, the game
 * state, the log or the clipboard. The console is reached through the Debug button, which toggles
 * it; the helpers store DebugMode before launching, since the setting takes effect at a start. A
 * small console of its own shows that widgets rest while closed.
 */
#include "board/levels/INormalLevelService.h"
#include "board/model/GameMode.h"
#include "debug/VDebug.h"
#include "engine/core/Time.h"
#include "engine/toolkit/Canvas.h"
#include "events/collect/CollectChallengeActivity.h"
#include "events/collect/ICollectChallengeService.h"
#include "events/tour/ITreasureTourService.h"
#include "player/data/IPropDataService.h"
#include "player/profile/IProfileService.h"
#include "services/attribution/IAttributionStatusService.h"
#include "support/GameTest.h"
#include "ui/panels/IUIService.h"

namespace radever {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::SizeIs;
using testing::StartsWith;

class ConsoleTest : public GameTest {
 protected:
  void OpenConsole() {
    Store().SetInt("DebugMode", 1);
    LaunchToMenu();
    Tap("Debug");
  }

  void OpenConsoleInALevel() {
    Store().SetInt("DebugMode", 1);
    LaunchToMenu();
    Tap("btnPlay");
    AwaitPanel("UIGame");
    Tap("Debug");
  }

  // The tap puts the focus on the field, and the typed text replaces what it held.
  void Enter(std::string_view field, const std::string& text) {
    Tap(field);
    Type(text);
  }

  // Fills in the columns, then the rows, and presses the button that starts the level.
  void Deal(const std::string& columns, const std::string& rows) {
    Enter("列", columns);
    Enter("行", rows);
    Tap("开始关卡");
  }

  INormalLevelService& Levels() { return GetService<INormalLevelService>(); }
};

TEST_F(ConsoleTest, TheReservedNameBringsItAtTheNextStart) {
  LaunchToMenu();
  // The name is compared with a device setting, and setting it changes nothing in the running
  // game: the button appears only after Stop and a new launch.
  GetService<IProfileService>().Name().SetValue(Device().Setting("debugOnName"));
  Frames(2);
  EXPECT_FALSE(CanTap("Debug"));
  Stop();

  LaunchToMenu();
  for (const bool open : {true, false, true}) {
    Tap("Debug");
    Frames(2);
    EXPECT_EQ(CanTap("自动玩"), open);
    // While the console is closed, the menu beneath must take taps again.
    EXPECT_TRUE(open || CanTap("BtnMainSettings"));
  }
  // The loop leaves the console open, so its captions are among the texts checked for fit and for
  // glyphs.
  for (const auto& text : State().texts) EXPECT_FALSE(text.clipped || text.missingGlyphs) << text.text;
}

TEST_F(ConsoleTest, LevelsTakeOnlyNumbersFromOneToTheHighestKept) {
  OpenConsole();
  const auto check = [this](const char* field, const char* button, BindableProperty<int>& level) {
    // Only 17 is valid. It comes first, so that the level staying at 17 shows that the other four
    // were refused, including one just above the limit of 1000000000.
    for (const char* text : {"17", "x", "0", "1000000001", "-3"}) {
      Enter(field, text);
      Tap(button);
      EXPECT_EQ(level.Value(), 17) << field << " " << text;
    }
  };
  check("normalLevel", "设置普通", Levels().CurrentLevel());
  check("hardLevel", "设置困难", Levels().CurrentHardLevel());
  check("宝藏关卡", "设置关卡", GetService<ITreasureTourService>().CurrentLevel());
  EXPECT_EQ(log.Count("There is no level 1000000001; levels go up to 1000000000"), 3);

  Tap("Debug");
  Tap("Debug");
  Frames(2);
  // Closing and reopening keeps what was typed: the last entry, -3, stands in all three fields
  // although it was refused.
  EXPECT_THAT(Texts(), Contains("-3").Times(3));
}

TEST_F(ConsoleTest, DealsABoardOfAnyUsableSizeAndPlaysItByItself) {
  OpenConsoleInALevel();
  const auto running = State().board;
  Deal("0", "4");
  EXPECT_EQ(State().board, running);

  // The positions fill columns 0 and 1 in rows 0 and 1. The board is read column by column, so of
  // its four columns of three cells the last two must be empty.
  Enter("位置列表", "[[0,0],[1,0],[0,1],[1,1]]");
  Deal("4", "3");
  EXPECT_THAT(*State().board, ElementsAre(SizeIs(3), SizeIs(3), ElementsAre(0, 0, 0), ElementsAre(0, 0, 0)));
  Tap("自动玩");
  AwaitPanel("UINormalWin");
  EXPECT_EQ(Levels().CurrentLevel().Value(), 2);
}

TEST_F(ConsoleTest, StartsLosesAndWinsALevel) {
  OpenConsoleInALevel();
  Enter("hardLevel", "2");
  Tap("开始困难");
  EXPECT_EQ(State().mode, static_cast<int>(GameMode::Hard));
  Tap("失败");
  AwaitPanel("UILose");
  // Restarting stays in hard mode, which is why the win moves the hard level from 2 to 3.
  Tap("btnRestart");
  AwaitPanel("UIGame");
  Tap("胜利");
  AwaitPanel("UINormalWin");
  EXPECT_EQ(Levels().CurrentHardLevel().Value(), 3);
}

// The console stays pressable while a win holds the input.
TEST_F(ConsoleTest, OnlyAGameInPlayIsWonOrLost) {
  OpenConsoleInALevel();
  Tap("胜利");
  Frames(3);
  Tap("胜利");
  Tap("失败");
  AwaitPanel("UINormalWin");
  EXPECT_THAT(State().panels, ElementsAre("UIGame", "UINormalWin"));
  EXPECT_EQ(Levels().CurrentLevel().Value(), 2);
  // The second win and the loss are refused with one message each, and the level has gone up just
  // once, from 1 to 2.
  EXPECT_EQ(log.Count("The game is already won or lost"), 2);
}

TEST_F(ConsoleTest, TheSweepEndsAutoPlayAndReportsSeedAfterSeedUntilItIsCancelled) {
  OpenConsoleInALevel();
  Enter("种子", "7");
  Enter("最大尝试次数", "2");
  Tap("自动玩");
  EXPECT_TRUE(State().locked);
  Tap("生成");
  Frames(10);
  Tap("取消");
  Frames(2);
  // Each line is tab-separated with the seed third, so the sweep began at the 7 entered and went
  // on to 8.
  EXPECT_THAT(Device().Window().clipboard, StartsWith("6\t6\t7\t"));
  EXPECT_THAT(Device().Window().clipboard, testing::HasSubstr("\n6\t6\t8\t"));
  // Auto-play had locked the input, and the sweep that replaced it must not leave the lock behind.
  EXPECT_FALSE(State().locked);
}

TEST_F(ConsoleTest, Cheats) {
  OpenConsole();
  auto& hints = GetService<IPropDataService>().Hint();
  const int before = hints.Value();
  Tap("道具 +10");
  EXPECT_EQ(hints.Value(), before + 10);
  // The button toggles: the first press sets the scale to 10, the second brings back 1.
  for (const float scale : {10, 1}) {
    Tap("加速");
    EXPECT_EQ(Time::Scale(), scale);
  }
  Tap("开启/关闭积分墙");
  EXPECT_TRUE(GetService<IAttributionStatusService>().IsOfferWallUser());

  // A higher level and a moment's wait come first, because the progress cheat needs a current
  // challenge to write to.
  Levels().CurrentLevel().SetValue(30);
  Seconds(1.1);
  Enter("活动进度", "55");
  Tap("活动进度=x");
  const auto* activity = GetService<ICollectChallengeService>().TryGetCurrentCollectChallengeActivity();
  ASSERT_TRUE(activity);
  EXPECT_EQ(activity->playerScore, 55);
}

class CountingConsole final : public VDebug {
 public:
  int updates = 0;

 private:
  void OnShow() override {
    // The label counts its own updates and shows the count, so a running widget can be told from a
    // resting one.
    CreateLabel("", {}, [this](VLabel& label) { label.SetText(std::to_string(++updates)); });
  }
};

TEST_F(ConsoleTest, WidgetsUpdateOnlyWhileItIsOpen) {
  Start();
  const auto& console = GetService<IUIService>().GetCustomLayerCanvas("Debug", 1).GetNode().Add<CountingConsole>();
  Tap("Debug");
  Frames(3);
  EXPECT_THAT(Texts(), Contains(std::to_string(console.updates)));
  Tap("Debug");
  // The count is copied after closing, to be compared with the live member three frames later.
  const int updates = console.updates;
  Frames(3);
  EXPECT_EQ(console.updates, updates);
}

}  // namespace
}  // namespace radever
