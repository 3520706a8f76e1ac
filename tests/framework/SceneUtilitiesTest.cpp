/*
 * Covers scene helpers on a running engine: singletons, callback forwarders, the global updater,
 * the scene loader and the blur. Much of it turns on lifetime, so the tests load an empty scene,
 * let frames pass and look at what is left. The blur tests draw a picture with one white quarter
 * and sample pixels where the result is predictable.
 */
#include "engine/assets/Catalogue.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/scene/BlurTools.h"
#include "framework/scene/CallbackForwarder.h"
#include "framework/scene/GlobalUpdater.h"
#include "framework/scene/SceneSingleton.h"
#include "framework/scene/SimpleSceneLoader.h"
#include "support/EngineTest.h"

namespace radever {
namespace {

using SceneUtilitiesTest = EngineTest;

Draft EmptyScene() { return Draft{"Empty"}; }

struct Referee : SceneSingleton<Referee> {
  void GetAwake() override { awake = true; }

  bool awake = false;
};

TEST_F(SceneUtilitiesTest, ASecondSingletonDestroysItselfAndTheFirstGoesWithItsScene) {
  // The first access creates the node and names it after the type.
  EXPECT_EQ(Referee::I().GetNode().Name(), "Referee");
  const Ref<Referee> second = Scene::CreateNode("Impostor").Add<Referee>();
  EXPECT_FALSE(second->awake);
  Frames();
  EXPECT_FALSE(second);
  EXPECT_TRUE(Referee::I().awake);

  Scene::Current().Load(EmptyScene);
  Frames();
  // IsNull is asked here because I() would create a new instance.
  EXPECT_TRUE(Referee::IsNull());
}

TEST_F(SceneUtilitiesTest, TheUpdaterSurvivesASceneLoadAndAForwarderOnlyIfAsked) {
  std::string trace;
  // The letter is captured by value, as the parameter is gone when the callback runs. The generic
  // parameters let one callback fit each of the signatures below.
  const auto note = [&](char letter) { return [&trace, letter](auto&...) { trace += letter; }; };
  CallbackForwarder::Create("Brief", false).OnStarted(note('s')).OnLateFrame(note('l')).OnDestroyed(note('x'));
  CallbackForwarder::Create("Kept", true).OnFrame([&](CallbackForwarder& self) {
    // The handler clears its own slot and goes on using its captures, so the forwarder must keep a
    // running callback alive until it returns.
    self.OnFrame({}).OnPhysicsStep(note('p'));
    trace += 'f';
  });
  GlobalUpdater::Register(note('u'));
  Scene::Current().Load(EmptyScene);
  Frames(2);
  // The first frame gives s, f, u and l. The load then destroys Brief, which gives x, and the
  // second frame gives p and u from the two that survive.
  EXPECT_EQ(trace, "sfulxpu");
}

TEST_F(SceneUtilitiesTest, TheLoaderReportsTheEndOnceAndNeverForAnUnknownScene) {
  Catalogue::Current().Add("Next", SceneAsset{EmptyScene});
  std::vector<float> reports;
  int completions = 0;
  SimpleSceneLoader loader{"Next", [&](float progress) { reports.push_back(progress); }, [&] { ++completions; }};
  // Its completion callback must stay silent, so the shared count ends at 1 and not 2.
  SimpleSceneLoader lost{"Nowhere", {}, [&] { ++completions; }};
  ExpectFailures(1);
  const Task<> both = WhenAll(loader.Loading(), lost.Loading());
  ASSERT_TRUE(RunUntil([&] { return both.IsDone(); }));

  EXPECT_TRUE(Scene::Current().Root().Find("Empty"));
  EXPECT_GT(reports.size(), 20);
  EXPECT_TRUE(std::ranges::is_sorted(reports));
  EXPECT_EQ(std::ranges::count(reports, 1.0f), 1);
  EXPECT_EQ(completions, 1);
}

/// Black, with its top left quarter white.
Sprite LitCorner(int size) {
  platform::Picture picture{size, size};
  for (int i = 0; i < size * size; ++i) {
    // With size 16, index 20 is column 4 of row 1 and becomes white, while index 8 is column 8 of
    // row 0 and stays black.
    const std::uint8_t level = i % size < size / 2 && i / size < size / 2 ? 255 : 0;
    picture.rgba.insert(picture.rgba.end(), {level, level, level, 255});
  }
  return Sprite::Create(Texture::FromPicture(std::move(picture)));
}

// Pixels take four bytes, red first, in rows. The pictures are grey, so red stands for the other
// colours too.
int RedAt(Texture& texture, int x, int y) { return texture.Pixels().rgba.at((y * texture.Width() + x) * 4); }

TEST_F(SceneUtilitiesTest, BlurringSoftensEdgesInBothDirectionsAndKeepsThePictureUpright) {
  const Sprite blurred = BlurTools::I().Blur(LitCorner(256));
  Texture& texture = *blurred.GetTexture();
  EXPECT_GT(RedAt(texture, 10, 10), 245);
  // Bottom left is black in the source; a result turned upside down would be white here. The two
  // points at 128 lie on the edges, one for each blur direction.
  EXPECT_LT(RedAt(texture, 10, 245), 10);
  EXPECT_NEAR(RedAt(texture, 128, 10), 128, 30);
  EXPECT_NEAR(RedAt(texture, 10, 128), 128, 30);
}

TEST_F(SceneUtilitiesTest, ACamerasViewIsBlurredAtTheSizeOfTheScreen) {
  device.Window().Resize({200, 200});
  Scene::CreateNode("Picture").Add<SpriteRenderer>().SetSprite(LitCorner(16));
  auto& camera = Scene::CreateNode("Camera").Add<Camera>();
  Frames();
  const auto texture = BlurTools::I().BlurCameraTex(camera);
  EXPECT_EQ(texture->Width(), 200);
  EXPECT_GT(RedAt(*texture, 5, 5), 230);
  EXPECT_NEAR(RedAt(*texture, 100, 5), 128, 30);
  // The camera must be left without a render target once its view has been taken.
  EXPECT_FALSE(camera.Target());
}

}  // namespace
}  // namespace radever
