/*
 * Steps particle systems through simulated time without drawing, then checks particle counts, the
 * life of their node, or a snapshot of the screen. Effects are built as drafts with a red sprite,
 * so a red pixel means a particle is there.
 */
#include "engine/particles/ParticleSystem.h"
#include "render/RenderTest.h"

namespace radever {
namespace {

class ParticleTest : public RenderTest {
 protected:
  static Draft Effect(ParticleEffect effect) {
    effect.sprites = {Plain(Red)};
    return Draft{}.With<ParticleSystem>(std::move(effect));
  }

  void Run(float seconds) {
    // Steps of 0.02 seconds make 0.9 seconds 45 frames; rounding keeps a product just under a
    // whole number from losing one.
    for (int frame = 0; frame < RoundToInt(seconds * 50); ++frame) engine.Frame(0.02, Engine::Drawing::Never);
  }
};

TEST_F(ParticleTest, EmitsItsBurstAndRateAndThenWaitsForItsChildrenBeforeItGoes) {
  const Draft child = Effect({.duration = 0, .burst = 1, .lifetime = 3});
  const Ref<ParticleSystem> system = Instantiate<ParticleSystem>(
      Effect({.duration = 0.5f, .delay = 0.2f, .burst = 7, .rate = 21, .stopAction = StopAction::Destroy})
          .Child(child));
  Run(0.1f);
  EXPECT_EQ(system->ParticleCount(), 0);
  Run(0.9f);
  // At 1 second emission has run from 0.2 to 0.7: 7 from the burst and 10 whole ones from 21 * 0.5
  // = 10.5.
  EXPECT_EQ(system->ParticleCount(), 17);
  Run(1.5f);
  // At 2.5 seconds its own particles are gone, but the child's lives for 3.
  ASSERT_TRUE(system);
  EXPECT_EQ(system->ParticleCount(), 0);
  Run(0.7f);
  EXPECT_FALSE(system);
}

TEST_F(ParticleTest, OneWorldSystemServesTwoPlacesAndSwitchesItselfOff) {
  auto& system = Instantiate<ParticleSystem>(Effect(
      {.duration = 0, .burst = 1, .size = 1, .space = SimulationSpace::World, .stopAction = StopAction::Disable}));
  for (const float y : {-2.f, 2.f}) {
    system.GetNode().SetPosition({0, y, 0});
    system.Play();
    Run(0.02f);
  }
  const Snapshot shot;
  EXPECT_THAT(shot.At({0, -2}), Is(Red));
  EXPECT_THAT(shot.At({0, 0}), Is(Color::Black()));
  EXPECT_THAT(shot.At({0, 2}), Is(Red));
  Run(1.1f);
  EXPECT_FALSE(system.GetNode().IsActive());
}

TEST_F(ParticleTest, ATrailHasNoGapsAndOutlivesItsEmission) {
  auto& system = Instantiate<ParticleSystem>(
      Effect({.looping = true, .rateOverDistance = 5, .size = 0.5f, .space = SimulationSpace::World}));
  Run(0.02f);
  // Four units in one frame at 5 particles a unit puts them 0.2 apart, less than their size of
  // 0.5, so they overlap.
  system.GetNode().SetPosition({0, 4, 0});
  Run(0.02f);
  system.Stop();
  Run(0.1f);
  const Snapshot shot;
  for (const float y : {0.5f, 2.f, 3.5f}) EXPECT_THAT(shot.At({0, y}), Is(Red));
  system.Clear();
  EXPECT_FALSE(system.IsAlive());
}

}  // namespace
}  // namespace radever
