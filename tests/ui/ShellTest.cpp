/*
 * Runs the shell's screens on a whole engine with its services, where the manager tests use a bare
 * UIManager: the loading fan between screens, the bar before an ad and the reward pop-up. The
 * fixture starts engine and services and opens Level as the screen to begin from. The tests then
 * start a transition or a pop-up, let time pass and look at the top panel, the texts and the
 * player's hints.
 */
#include "app/Entity.h"
#include "engine/assets/Catalogue.h"
#include "engine/toolkit/Button.h"
#include "engine/toolkit/Image.h"
#include "player/data/IPropDataService.h"
#include "player/rewards/RewardKinds.h"
#include "support/EngineTest.h"
#include "ui/kit/Panels.h"
#include "ui/panels/IUIService.h"
#include "ui/shell/UIBeforeOpenAd.h"
#include "ui/shell/UIExtension.h"
#include "ui/shell/UILoading.h"
#include "ui/shell/UIRwd.h"

namespace radever {
namespace {

using testing::Contains;
using testing::ElementsAre;

struct Blank : FadeUIPanel {
  void OnESCClick() override { UI().Back(); }
};
struct Level final : Blank {};
struct UIMain final : Blank {};

/// The development environment, in which a rewarded ad completes at once.
class ShellTest : public DrivenTest {
 protected:
  ShellTest() {
    options.development = true;
    Attach(engine.emplace(Device()));
    Entity::Initialize();
    Catalogue::Current().Register("UI/Level", [] { return kit::Screen<Level>().root; });
    Catalogue::Current().Register("UI/UIMain", [] { return kit::Screen<UIMain>().root; });
    UI().ShowUI<Level>();
    Seconds(0.5);
  }
  // The services are reset while the engine object still exists, and Detach comes last, as the
  // counterpart of Attach.
  ~ShellTest() override {
    Device().Java().Disconnect();
    engine->Shutdown();
    Entity::Reset();
    engine.reset();
    Detach();
  }

  static IUIService& UI() { return Entity::I().GetService<IUIService>(); }
  static int Hints() { return Entity::I().GetService<IPropDataService>().Hint().Value(); }
  static std::string Top() { return UI().CurrentUIPanel() ? UI().CurrentUIPanel()->ClassName() : ""; }

  void AwaitInput() {
    ASSERT_TRUE(RunUntil([] { return !UI().IsLockInput(); }, 5));
  }

  void ShowHints(int count, bool canDouble) {
    // Turns the multiplier into a word the tests can look for on the screen.
    const auto describe = [](float multiplier, const Rewards&) { return multiplier == 1 ? "single" : "double"; };
    UI().ShowUI<UIRwd>(
        [&](UIRwd& panel) { panel.Init(describe, canDouble, true, {std::make_shared<HintRwd>(count)}); });
    AwaitInput();
  }

  std::optional<Engine> engine;
};

// Leaves no panel at all and fails a frame later. The error is taken by value, so the coroutine
// keeps its own copy across the wait.
Task<> ClearThenThrow(IUIManager& ui, std::exception_ptr error) {
  ui.ClearAll();
  co_await NextFrame();
  std::rethrow_exception(error);
}

TEST_F(ShellTest, ATransitionRunsOneTaskBehindTheFanAndKeepsTheInputLockedThroughout) {
  int runs = 0;
  std::vector<std::string> hidden;
  UI().OnHideEnd.Add([&](AbstractUIPanel& panel) { hidden.push_back(panel.ClassName()); });
  const auto changeScreen = [&] {
    ++runs;
    UI().ClearAll();
    return UI().ShowUIAsync<UIMain>();
  };
  // Of three requests, two at once and one at 1.2 s, the first alone may run its task. The back
  // key in between is locked out, so Level is still on top at 0.7 s; the clear then removes it
  // without a hide notice.
  UIExtension::Loading(UI(), changeScreen, false);
  UIExtension::Loading(UI(), changeScreen, false);
  Back();
  Seconds(0.7);
  EXPECT_EQ(Top(), "Level");
  Seconds(0.5);
  UIExtension::Loading(UI(), changeScreen, false);
  AwaitInput();
  EXPECT_EQ(runs, 1);
  EXPECT_THAT(hidden, ElementsAre("UILoading"));
  EXPECT_EQ(Top(), "UIMain");
  EXPECT_EQ(UI().GetUI<UILoading>(), nullptr);
}

TEST_F(ShellTest, TheFanLiftsWhateverBecomesOfItsTask) {
  ExpectFailures(2);
  // Without a co_await this lambda is no coroutine, so it throws from the call itself and not
  // through the task it should return. Level was not cleared and stays.
  UIExtension::Loading(UI(), []() -> Task<> { throw std::runtime_error("no such level"); }, true);
  AwaitInput();
  EXPECT_EQ(Top(), "Level");

  // Here the stack is already empty when the task fails, and the main screen has to fill it. A
  // cancellation is treated the same way.
  for (const auto& error :
       {std::make_exception_ptr(std::runtime_error("bad save")), std::make_exception_ptr(Cancelled{})}) {
    UIExtension::Loading(UI(), [error] { return ClearThenThrow(UI(), error); }, true);
    AwaitInput();
    EXPECT_EQ(Top(), "UIMain");
    EXPECT_EQ(UI().GetUI<UILoading>(), nullptr);
  }
}

TEST_F(ShellTest, ATimedLockEndsByItself) {
  // The time is in milliseconds: still locked at 0.15 s, free at 0.25 s.
  UI().LockFor(200).Forget();
  Seconds(0.15);
  EXPECT_TRUE(UI().IsLockInput());
  Seconds(0.1);
  EXPECT_FALSE(UI().IsLockInput());
}

TEST_F(ShellTest, TheBarBeforeAnAdFillsFromTheLeftAfterItsFade) {
  // Loaded at once, so that the panel can be looked up on the next line.
  const Task<> show = UI().ShowUIUnmanagableAsync<UIBeforeOpenAd>({}, {.asyncLoadNew = false});
  Image& fill = *UI().GetUI<UIBeforeOpenAd>()->img;
  Seconds(0.45);
  const Rect part = fill.CurrentMesh(1).Bounds();
  Seconds(0.65);
  EXPECT_FALSE(show.IsDone());
  const Rect whole = fill.CurrentMesh(1).Bounds();
  // The left edge stays put while the width grows: at 0.45 s it is between 0.2 and 0.7 of the
  // width at 1.1 s.
  EXPECT_EQ(part.min.x, whole.min.x);
  EXPECT_GT(part.size.x, 0.2f * whole.size.x);
  EXPECT_LT(part.size.x, 0.7f * whole.size.x);
  Seconds(0.2);
  EXPECT_TRUE(show.IsDone());
}

TEST_F(ShellTest, RewardsAreOnlyShownAndOnlyTheButtonClosesThem) {
  const int hints = Hints();
  ShowHints(3, false);
  EXPECT_THAT(Buttons(), ElementsAre("btnBack"));
  Back();
  EXPECT_EQ(Top(), "UIRwd");
  Tap("btnBack");
  AwaitInput();
  EXPECT_EQ(Top(), "Level");
  // The pop-up does not pay what it shows, so the 3 hints leave the count as it was.
  EXPECT_EQ(Hints(), hints);
  EXPECT_EQ(UI().GetUI<UIRwd>()->rwdItemParent->ChildCount(), 0);
}

TEST_F(ShellTest, EveryKindOfRewardGetsAViewAndTourMedalsAloneGetNoBanner) {
  const Reward medal = std::make_shared<TreasureTourMedalRwd>(0, 1);
  const Rewards mixed{medal, std::make_shared<DailyChallengeMedalRwd>(3), std::make_shared<LoginThemeFontRwd>()};
  for (const Rewards& rewards : {mixed, Rewards{medal}}) {
    UI().ShowUI<UIRwd>([&](UIRwd& panel) { panel.Init({}, false, true, rewards); });
    AwaitInput();
    const UIRwd& popUp = *UI().GetUI<UIRwd>();
    EXPECT_EQ(popUp.rwdItemParent->ChildCount(), std::ssize(rewards));
    EXPECT_EQ(popUp.goLightBanner->IsActive(), rewards.size() > 1);
    Tap("btnBack");
    AwaitInput();
    EXPECT_EQ(Top(), "Level");
  }
}

TEST_F(ShellTest, EachPopUpPaysItsDoublingOnceHoweverOftenItIsPressed) {
  for (int popUp = 0; popUp < 2; ++popUp) {
    const int hints = Hints();
    ShowHints(3, true);
    // The handler is called directly, three times within a frame, so no input lock can swallow the
    // later presses.
    for (int press = 0; press < 3; ++press) UI().GetUI<UIRwd>()->btnDouble->onClick();
    ASSERT_TRUE(RunUntil([&] { return Hints() != hints; }));
    Seconds(0.4);
    EXPECT_THAT(Texts(), Contains("double"));
    // Doubling shows 3 * 2 = 6 but pays the extra 3, as the first 3 are not the pop-up's to pay.
    // It then closes without a tap. The second round proves that a new show can be doubled again.
    EXPECT_THAT(Texts(), Contains("×6"));
    AwaitInput();
    EXPECT_EQ(Hints(), hints + 3);
    EXPECT_EQ(Top(), "Level");
  }
}

}  // namespace
}  // namespace radever
