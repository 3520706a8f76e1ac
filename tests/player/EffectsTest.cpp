/*
 * Checks particles, small animators, the themed background and the pop-up messages by letting
 * simulated time run and reading the scene. Services and commands start the effects; the tests
 * then look at positions, alpha, particle counts and whether objects still exist. Several tests
 * depend on an object being reused or destroyed at a certain time, so the waits lie just before
 * and just after that moment.
 */
#include "engine/render/Camera.h"
#include "engine/toolkit/CanvasGroup.h"
#include "engine/toolkit/Image.h"
#include "framework/animators/Animators.h"
#include "framework/particles/ParticleSystemExtension.h"
#include "player/ServicesTest.h"
#include "player/messages/MessageCommands.h"
#include "player/messages/PairPopUps.h"
#include "player/messages/PopMsg.h"
#include "player/particles/IParticleSystemService.h"
#include "player/themes/Background.h"
#include "player/themes/ColorWithBg.h"
#include "player/themes/IThemeDataService.h"

namespace radever {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Effects : public ServicesTest {
 protected:
  IParticleSystemService& particles = GetService<IParticleSystemService>();
};

TEST_F(Effects, QueuedPlaysShareOneInstanceAndStartOneAFrame) {
  std::vector<ParticleSystem*> played;
  for (const float x : {1.f, 2.f, 3.f}) {
    // The position goes to the root node and the scale to its first child. Using x for both shows
    // in which frame each play took effect.
    particles.QueueParticle("flowers", {x, 0, 0}, x, [&](ParticleSystem& ps) { played.push_back(&ps); });
  }
  for (const float x : {1.f, 2.f, 3.f}) {
    Frames();
    // One more callback a frame; this is an ASSERT because back() and front() need a list that is
    // not empty.
    ASSERT_EQ(played.size(), static_cast<size_t>(x));
    EXPECT_EQ(played.back(), played.front());
    EXPECT_EQ(played.back()->GetNode().Position().x, x);
    EXPECT_EQ(played.back()->GetNode().Child(0).Scale().x, x);
  }
  // One particle from each play: moving the shared instance for the next play does not wipe what
  // it has already emitted. Once they have died, the node is switched off rather than destroyed.
  EXPECT_EQ(played.front()->ParticleCount(), 3);
  Seconds(2);
  EXPECT_FALSE(played.front()->GetNode().IsActive());
}

TEST_F(Effects, EveryEffectShowsSomethingAndAnUnknownOneOnlyLogs) {
  for (const auto name :
       {"flowers", "chest_0", "chest_1", "trail_2", "trail_3", "rect_0", "tt_medal", "tt_medal_half"}) {
    const ParticleSystem& ps = particles.PlayParticle(name, {}, true);
    Frames(10);
    EXPECT_GT(ps.ParticleCount(), 0) << name;
  }

  // An unknown name still yields an object, so callers can go on using it. The Ref turns false
  // once the object is destroyed, which happens between 1.9 and 2.1 seconds here.
  const Ref<ParticleSystem> nothing = particles.CreateParticle("unknown");
  EXPECT_EQ(log.Count("p_unknown"), 1);
  ParticleSystemExtension::DelayDestroy(nothing, 2);
  Seconds(1.9);
  EXPECT_TRUE(nothing);
  Seconds(0.2);
  EXPECT_FALSE(nothing);
}

TEST_F(Effects, AnimatorsKeepTheirPace) {
  const Node& turning = Instantiate(Draft{}.With<AutoRotator>({.speed = 0.5f, .clockwise = false}));
  // From 350 to 10 the swing takes the short way through 360, so it stands at 360 halfway. Plain
  // interpolation between the two numbers would give 180.
  const Node& swinging = Instantiate(Draft{}.With<AutoPendulum>({.from = 350, .to = 10, .duration = 2}));
  // The power acts as a speed: 10 * Pi * sin(Pi * t) summed over the first second gives 10 * (1 -
  // cos(Pi)) = 20.
  const Node& bobbing = Instantiate(Draft{}.With<AutoDiper>({.speed = Pi, .power = 10 * Pi}));
  const Node& twinkling = Instantiate(Draft{}.With<Image>().With<AutoTwinkle>({.speed = 1.5f * Pi}));
  Seconds(1);
  EXPECT_NEAR(turning.Rotation(), 180, 4);
  EXPECT_NEAR(swinging.Rotation(), 360, 0.5);
  EXPECT_NEAR(bobbing.LocalPosition().y, 20, 0.5);
  EXPECT_NEAR(twinkling.Require<Image>().Alpha(), 0.5, 0.01);
}

TEST_F(Effects, TheBackgroundItsPetalsAndTintsFollowTheChoice) {
  auto& choice = GetService<IThemeDataService>().CurrentBg();
  const Image& picture = *Instantiate(BackgroundLayout()).GetInChildren<Image>();
  const auto& tinted = Show<Image>(Draft{}.With<Image>().With<ImageColorWithBg>());
  EXPECT_EQ(AllInScene<ParticleSystem>().size(), 1u);

  choice.SetValue(3);
  Frames();
  EXPECT_EQ(tinted.GetColor(), (Color{0.44f, 0.69f, 0.84f}));
  EXPECT_THAT(AllInScene<ParticleSystem>(), IsEmpty());

  // No photo was ever saved: its file cannot be read, so the lake comes back in its place.
  choice.SetValue(ThemeConst::PhotoBg);
  // The choice itself goes back to 0, not just the picture, and does so within SetValue, before
  // another frame runs.
  EXPECT_EQ(choice.Value(), 0);
  EXPECT_EQ(picture.GetSprite().Name(), "bg_0");
}

TEST_F(Effects, ASecondToastReplacesTheFirstAndStaysItsFullTime) {
  SendCommand<CmdPopMsg>("First");
  Seconds(1);
  SendCommand<CmdPopMsg>("Second");
  // This is 2.9 seconds after the first toast. Had its timer kept running, it would have hidden
  // the second one by now.
  Seconds(1.9);
  EXPECT_THAT(Texts(), ElementsAre("Second"));
  Seconds(0.7);
  // The faded toast stays in the scene for reuse. Destroying it by hand below checks that the next
  // message can build a new one.
  EXPECT_EQ(AllInScene<PopMsg>().at(0)->canvasGroup->Alpha(), 0);

  AllInScene<PopMsg>().at(0)->GetNode().Destroy();
  Frames();
  SendCommand<CmdPopMsg>("Third");
  Seconds(0.5);
  EXPECT_THAT(Texts(), ElementsAre("Third"));
}

TEST_F(Effects, ASecondLittleMessageStartsFromItsOwnPoint) {
  SendCommand<CmdPopLittleMsg>("First", Vec3{-1, 3, 0});
  Seconds(0.5);
  SendCommand<CmdPopLittleMsg>("Second", Vec3{1, -2, 0});
  Seconds(1.5);
  // A message rises by 100 / 192, about 0.52, so the second ends near -1.48. A start from the
  // first one's point would have left it above 3.
  EXPECT_NEAR(AllInScene<LittlePopMsg>().at(0)->GetNode().Position().y, -2 + 100 / 192.0, 0.001);
}

TEST_F(Effects, PraiseStaysOnScreenAndThenDestroysItself) {
  const Rect screen = Camera::WorldView();
  const Ref left = Show<PopPraise>(PopPraiseLayout()), right = Show<PopPraise>(PopPraiseLayout());
  // Centred on the screen's edge, half of the picture would be cut off, so it must be moved
  // inwards until its side touches the edge.
  left->Show("bt", {screen.min.x, 0, 0});
  right->Show(3, {screen.Max().x, 0, 0});
  Seconds(1);
  EXPECT_NEAR(left->img->GetNode().WorldRect().min.x, screen.min.x, 0.001);
  EXPECT_NEAR(right->img->GetNode().WorldRect().Max().x, screen.Max().x, 0.001);
  Seconds(0.2);
  EXPECT_FALSE(left || right);
}

TEST_F(Effects, PraiseTiersRiseWithTheScoreAndFallWithTheDifficulty) {
  // Each entry is {difficulty, points} and the expected tier, where -1 means no praise. At
  // difficulty 0 the first tier starts at 200 and 599 is already tier 1; at difficulty 2 the same
  // 599 earns nothing.
  const std::pair<PraiseArgs, int> cases[] = {{{0, 199}, -1}, {{0, 200}, 0}, {{0, 599}, 1}, {{0, 600}, 2},
                                              {{0, 9000}, 3}, {{1, 400}, 0}, {{2, 599}, -1}};
  for (const auto& [args, tier] : cases) EXPECT_EQ(SendCommand<CmdGetPraiseIndex>(args), tier) << args.scoreAdd;
}

}  // namespace

}  // namespace radever
