/*
 * Checks tweens against positions worked out by hand: the timing of sequences, loops, killing and
 * unscaled time. A fresh node is moved along x, and Seconds advances the engine between readings.
 * Easing functions and curves are evaluated directly, without an engine.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace radever {
namespace {

class TweenTest : public EngineTest {
 protected:
  // Linear easing makes the position proportional to the time passed, so expected values can be
  // computed.
  Tween MoveTo(float x, float duration) { return tween::LocalMoveX(node, x, duration).SetEase(Ease::Linear); }
  float X() const { return node.LocalPosition().x; }

  Node& node = Scene::CreateNode("node");
};

TEST_F(TweenTest, StepsOfASequenceReadTheirStartWhenTheyBegin) {
  std::vector<float> seen;
  const auto note = [&] { seen.push_back(X()); };
  const Tween sequence = Sequence{node}
                             .Append(MoveTo(10, 0.5f))
                             .AppendCallback(note)
                             .Append(Sequence{node}.AppendInterval(0.25f).Append(MoveTo(30, 0.5f)))
                             .Join(tween::Scale(node, 3, 0.25f))
                             .PrependInterval(0.5f)
                             .OnComplete(note);
  // Set after the sequence is built but before its first move begins at 0.5 seconds. At 0.75 the
  // node is halfway from 4 to 10, at 7; at 1.5 it is halfway from 10 to 30.
  node.SetLocalPosition(Vec2{4, 0});
  Seconds(0.75);
  EXPECT_NEAR(X(), 7, 1e-3);
  Seconds(0.75);
  EXPECT_NEAR(X(), 20, 1e-3);
  EXPECT_EQ(node.Scale().x, 3);
  Seconds(0.25);
  EXPECT_TRUE(sequence.IsComplete());
  EXPECT_THAT(seen, testing::ElementsAre(10, 30));
}

TEST_F(TweenTest, LoopsRewindOrSwingBack) {
  std::vector<float> atLoopStart;
  const Tween looping =
      Sequence{node}.AppendCallback([&] { atLoopStart.push_back(X()); }).Append(MoveTo(10, 0.5f)).SetLoops(Forever);
  Seconds(1.25);
  EXPECT_NEAR(X(), 5, 1e-3);
  looping.Restart();
  Frames();
  // Three loops have begun by 1.25 seconds and Restart begins a fourth, each back at 0 before its
  // callback runs.
  EXPECT_THAT(atLoopStart, testing::ElementsAre(0, 0, 0, 0));
  looping.Kill(true);

  node.SetLocalPosition(Vec2{});
  Sequence{node}.Append(MoveTo(10, 0.5f)).Append(MoveTo(0, 0.25f).SetLoops(2, Loop::Yoyo)).SetLoops(2, Loop::Yoyo);
  // One pass takes a second: to 10, down to 0 and back to 10. The second pass runs the same path
  // backwards.
  for (const float expected : {5, 10, 0, 10, 0, 10, 5, 0}) {
    Seconds(0.25);
    EXPECT_NEAR(X(), expected, 1e-2);
  }
}

TEST_F(TweenTest, KillingFindsIdsAndTargetsAndMayComplete) {
  int completions = 0, kills = 0;
  const auto counted = [&](const Tween& tween) {
    return tween.OnComplete([&] { ++completions; }).OnKill([&] { ++kills; });
  };
  counted(MoveTo(10, 1).SetId("slide"));
  Seconds(0.5);
  tween::Kill("slide");
  EXPECT_NEAR(X(), 5, 1e-3);

  // The tween is still in its delay, yet it counts as playing, and completing it jumps straight to
  // 20.
  counted(MoveTo(20, 1).SetDelay(3));
  EXPECT_EQ(tween::Playing(node).size(), 1u);
  tween::Kill(node, true);
  EXPECT_EQ(X(), 20);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(kills, 2);
}

TEST_F(TweenTest, OnlyUnscaledTweensMoveWhileTimeStands) {
  Time::SetScale(0);
  MoveTo(10, 0.5f);
  tween::Rotate(node, 90, 0.5f).SetUnscaledTime();
  Seconds(0.25);
  EXPECT_EQ(X(), 0);
  // Half the time gives three quarters of the turn, because the default easing slows down: 1 - 0.5
  // * 0.5 = 0.75.
  EXPECT_NEAR(node.Rotation(), 90 * 0.75, 1e-2);
}

TEST(EaseTest, EasesAndCurvesPassThroughTheirKnownPoints) {
  const std::tuple<Ease, float, float> points[] = {
      {Ease::InQuad, 0.5f, 0.25f},        {Ease::InOutSine, 0.25f, 0.14645f}, {Ease::OutBack, 0.58f, 1.1f},
      {Ease::InOutBack, 0.25f, -0.0997f}, {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::OutElastic, 1, 1}};
  for (const auto& [ease, t, value] : points) EXPECT_NEAR(Evaluate(ease, t), value, 1e-3) << static_cast<int>(ease);

  const Curve shake{{0, 0}, {0.25f, 1}, {0.75f, -1}, {1, 0}};
  EXPECT_EQ(shake.Evaluate(0.25f), 1);
  EXPECT_NEAR(shake.Evaluate(0.5f), 0, 1e-5);
  // Past the last key the curve keeps that key's value.
  EXPECT_EQ(shake.Evaluate(2), 0);
}

}  // namespace
}  // namespace radever
