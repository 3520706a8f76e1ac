/*
 * Checks rewards and the animations that present them, with the services running but no menu on
 * the screen. A bar fills from one progress value to another; when it reaches its maximum and has
 * rewards, its chest opens and a pop-up follows, and the task returned by OnShow ends when that is
 * closed. Input is locked meanwhile, so the tests also look at how the lock is released.
 */
#include "engine/toolkit/CanvasGroup.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "player/ServicesTest.h"
#include "player/data/IPropDataService.h"
#include "player/rewards/ChestAnim.h"
#include "player/rewards/IRwdService.h"
#include "player/rewards/LazySequence.h"
#include "player/rewards/RewardKinds.h"
#include "player/rewards/WinChestBar.h"
#include "ui/shell/UIRwd.h"

namespace radever {

namespace {

class Payouts : public ServicesTest {
 protected:
  WinChestBar& BarAt(int from, int to, Rewards rewards) {
    // The same draft goes into the bar's layout and into Init, so the bar animates the chest that
    // is its own child.
    const Draft chest = NormalChestLayout();
    auto& bar = Show<WinChestBar>(WinChestBarLayout({chest}));
    bar.Init({.from = from,
              .to = to,
              .maxProgress = 5,
              .offsetForText = 10,
              .chest = chest->Get<ChestAnim>(),
              .rwds = std::move(rewards)});
    return bar;
  }

  int TimesPlayed(std::string_view sound) { return device.Speaker().TimesPlayed(fmt::format("sounds/{}.ogg", sound)); }

  // The base class constructor has set up the services by the time this member is initialised.
  IRwdService& rwdService = GetService<IRwdService>();
  const Reward hints = std::make_shared<HintRwd>(2);
};

TEST_F(Payouts, CongratulationsNameOneOrTwoRewards) {
  const Reward shuffle = std::make_shared<ShuffleRwd>(1);
  // The first argument multiplies the rewards: 2 times a reward of 2 hints reads as 4.
  EXPECT_THAT(rwdService.CongratsText(2, {hints}), testing::EndsWith("Hint ×4."));
  EXPECT_THAT(rwdService.CongratsText(1, {hints, shuffle}), testing::EndsWith("Hint ×2 and Shuffle ×1."));
  EXPECT_EQ(rwdService.CongratsText(1, {hints, shuffle, hints}), "");
  EXPECT_EQ(rwdService.CongratsText(1, {std::make_shared<TreasureTourMedalRwd>(1, 0), hints}), "");
}

TEST_F(Payouts, ThreeLevelChestsInTenHoldAShuffle) {
  for (int chest = 0; chest < 2000; ++chest) rwdService.GetNormalChestRwd()->OnCollect(1);
  const int shuffles = GetService<IPropDataService>().Shuffle().Value() - 3;
  // Three in ten of 2000 is 600. The standard deviation is about 20, so a margin of 70 rarely
  // fails by chance.
  EXPECT_NEAR(shuffles, 600, 70);
  EXPECT_EQ(GetService<IPropDataService>().Hint().Value() - 3, 2000 - shuffles);
}

TEST_F(Payouts, ABarThatOpensNoChestEndsAtOnce) {
  EXPECT_TRUE(BarAt(5, 5, {hints}).OnShow().IsDone());
  EXPECT_EQ(TimesPlayed("progress_add"), 0);
  // The bar fills up here, but without rewards there is no chest to wait for.
  EXPECT_TRUE(BarAt(4, 5, {}).OnShow().IsDone());

  WinChestBar& bar = BarAt(2, 4, {hints});
  // Taken before OnShow, while the bar still stands at 2, so the width at 4 must be double.
  const float twoSteps = bar.bar->Size().x;
  EXPECT_TRUE(bar.OnShow().IsDone());
  EXPECT_FALSE(UI().IsLockInput());
  // The task has already ended, yet the bar goes on moving and needs this time to arrive.
  Seconds(2);
  // The text adds the offset of 10 to both numbers: 4 of 5 becomes 14/15.
  EXPECT_EQ(bar.txtProgress->GetText(), "14/15");
  EXPECT_NEAR(bar.bar->Size().x, 2 * twoSteps, 0.01);
  EXPECT_EQ(TimesPlayed("chest_open"), 0);
}

TEST_F(Payouts, AFullBarOpensItsChestAndWaitsForThePopUpWithoutPaying) {
  const Task<> shown = BarAt(4, 5, {hints}).OnShow();
  Seconds(1);
  EXPECT_TRUE(UI().IsLockInput());
  EXPECT_EQ(TimesPlayed("chest_open"), 1);
  Seconds(2);
  EXPECT_THAT(Texts(), testing::Contains("×2"));
  EXPECT_FALSE(shown.IsDone());

  Tap("btnBack");
  EXPECT_TRUE(RunUntil([&] { return shown.IsDone(); }, 1));
  // Still the starting 3: the bar shows the reward, and adding it to the player's props is not its
  // job.
  EXPECT_EQ(GetService<IPropDataService>().Hint().Value(), 3);
}

TEST_F(Payouts, ABarDestroyedWhileItsChestOpensFreesTheInput) {
  WinChestBar& bar = BarAt(4, 5, {hints});
  const Task<> shown = bar.OnShow();
  Seconds(0.5);
  // Half a second in, the chest is still at work. The task must end all the same, or whoever
  // awaits it would hang, and the lock would stay on.
  bar.GetNode().Destroy();
  Seconds(2);
  EXPECT_TRUE(shown.IsDone());
  EXPECT_FALSE(UI().IsLockInput());
  EXPECT_EQ(UI().GetUI<UIRwd>(), nullptr);
}

TEST_F(Payouts, AnOpenedGiftIsAtRestWhenItIsEnabledAgain) {
  auto& gift = Show<GiftChestAnim>(GiftChestLayout().At(200, 50));
  gift.Play().Complete();
  gift.Hide().Complete();
  EXPECT_EQ(TimesPlayed("gift"), 1);
  EXPECT_EQ(gift.GetNode().LocalPosition().x, 0);
  EXPECT_EQ(gift.rtTop->LocalPosition().y, 120);

  gift.SetActive(false);
  // Enabling must undo what Play and Hide left behind: the top returns from 120 to 36 and the node
  // to its place.
  gift.SetActive(true);
  EXPECT_EQ(gift.GetNode().AnchoredPosition(), Vec2(200, 50));
  EXPECT_EQ(gift.GetNode().Scale(), Vec2(1));
  EXPECT_EQ(gift.rtTop->LocalPosition().y, 36);
}

TEST_F(Payouts, AScreensPartsEnterEachAtItsOwnTime) {
  auto& entrance = Show<LazySequence>(Draft{}.With<LazySequence>().With<CanvasGroup>());
  Node& node = entrance.GetNode();
  entrance.fadeDatas = {{.cg = node.Get<CanvasGroup>(), .delay = 1, .duration = 0.5f}};
  entrance.scaleDatas = {{.rt = &node, .delay = 0.2f, .duration = 0.3f}};
  entrance.Init();
  // The fade ends last, at 1 + 0.5 seconds; the scaling is over at 0.2 + 0.3. This call also
  // starts the animation.
  EXPECT_FLOAT_EQ(entrance.Play().Duration(), 1.5f);
  // At 0.9 seconds the scaling has finished and the fade has not begun.
  Seconds(0.9);
  EXPECT_EQ(node.Scale(), Vec2(1));
  EXPECT_EQ(node.Require<CanvasGroup>().Alpha(), 0);
}

}  // namespace

}  // namespace radever
