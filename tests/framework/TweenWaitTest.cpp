/*
 * Starts animations on one node, moves time on, and reads whether the task waiting for them has
 * ended and what scale is left.
 */
#include "framework/tween/AsyncUtils.h"
#include "framework/tween/TweenExtension.h"
#include "support/EngineTest.h"

namespace radever {
namespace {

class TweenWaitTest : public EngineTest {
 protected:
  void PairForever() {
    // Completion starts the next one-second tween under the same id, so a later pass finds a new
    // one playing.
    tween::Scale(node, 2, 1).SetId("pair_anim").OnComplete([this] { PairForever(); });
  }

  Node& node = Scene::CreateNode("Tile");
};

TEST_F(TweenWaitTest, EachPassWaitsForTheTweensThatAreThenPlaying) {
  tween::Rotate(node, 90, 1).SetId("paused").Pause();
  PairForever();
  EXPECT_TRUE(AsyncUtils::WaitForAnimationDone(3, "paused", "unknown").IsDone());
  EXPECT_TRUE(AsyncUtils::WaitForAnimationDone(0, "pair_anim").IsDone());

  // The first pass ends at 1 s and the second at 2 s, between the checks at 1.8 and 2.2 s.
  const Task<> twoPasses = AsyncUtils::WaitForAnimationDone(2, "pair_anim", node);
  Seconds(1.8);
  EXPECT_FALSE(twoPasses.IsDone());
  Seconds(0.4);
  EXPECT_TRUE(twoPasses.IsDone());
}

TEST_F(TweenWaitTest, CancellingKillsTheTweenAndEndsTheWaitNormally) {
  // False goes first: a completed kill leaves the scale at 5, where the other case would then
  // start and fail.
  for (const bool killComplete : {false, true}) {
    CancellationSource source;
    const Tween growing = tween::Scale(node, 5, 10);
    const Task<> wait = TweenExtension::WaitForTweenCompletionAsync(growing, source.Token(), killComplete);
    Frames(3);
    EXPECT_FALSE(wait.IsDone());
    source.Cancel();
    Frames();
    ASSERT_TRUE(wait.IsDone());
    EXPECT_NO_THROW(wait.Result());
    EXPECT_FALSE(growing.IsActive());
    EXPECT_EQ(node.Scale().x == 5, killComplete);
  }
}

TEST_F(TweenWaitTest, APopThatIsCutShortRestoresTheScale) {
  node.SetScale(2);
  const Sequence pop = TweenExtension::DoPop(node, 1.5f, 1);
  Seconds(0.4);
  EXPECT_GT(node.Scale().x, 2.5f);
  pop.Kill();
  EXPECT_EQ(node.Scale(), Vec2{2});
  EXPECT_TRUE(TweenExtension::WaitForTweenCompletionAsync(pop).IsDone());
}

}  // namespace
}  // namespace radever
