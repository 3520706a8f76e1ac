#include "engine/render/Renderer.h"

#include <functional>
#include <stdexcept>

#include "engine/render/Camera.h"
#include "engine/render/DrawGroup.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Sorting.h"
#include "render/RenderTest.h"

namespace radever {
namespace {

using RendererTest = RenderTest;
using Area = platform::Gpu::Area;

Draft Square(Color color, float side = 2) {
  return Draft{}.With<SpriteRenderer>({.sprite = Plain(), .color = color, .size = Vec2{side}});
}

TEST_F(RendererTest, DrawsSpritesUprightWhereTheCameraSaysAndOnlyWhenSomethingChanged) {
  const Sprite flag = Sprite::Create(Texture::FromPicture({1, 2, {255, 0, 0, 255, 0, 0, 255, 255}}));
  Node& node = Instantiate(Draft{}.At(1, 2).With<SpriteRenderer>({.sprite = flag}));

  const Snapshot shot;
  EXPECT_THAT(shot.At({1, 2.9f}), Is(Red));
  EXPECT_THAT(shot.At({1, 1.1f}), Is(Blue));
  EXPECT_THAT(shot.At({-1, -2}), Is(Color::Black()));
  EXPECT_EQ(Vec2{Camera::ScreenToWorld(Camera::WorldToScreen({1, 2}))}, Vec2(1, 2));

  EXPECT_TRUE(engine.Frame(0.1));
  EXPECT_FALSE(engine.Frame(0.1));
  node.Require<SpriteRenderer>().SetAlpha(1);
  EXPECT_FALSE(engine.Frame(0.1));
  node.Require<SpriteRenderer>().SetAlpha(0.5f);
  EXPECT_TRUE(engine.Frame(0.1));
}

TEST_F(RendererTest, SortsByLayerThenOrderThenDepthThenHierarchy) {
  Node& red = Instantiate(Draft{}.With<Sorting>({}).Child(Square(Red)));
  Node& blue = Instantiate(Square(Blue));
  EXPECT_THAT(Snapshot{}.At({}), Is(Blue));

  red.SetLocalPosition(Vec3{0, 0, -0.1f});
  EXPECT_THAT(Snapshot{}.At({}), Is(Red));
  blue.Require<SpriteRenderer>().SetSortingOrder(30001);
  EXPECT_THAT(Snapshot{}.At({}), Is(Blue));
  red.Require<Sorting>().SetSortingLayer(SortingLayer::UI);
  EXPECT_THAT(Snapshot{}.At({}), Is(Red));
  red.Require<Sorting>().SetOverrideSorting(false);
  EXPECT_THAT(Snapshot{}.At({}), Is(Blue));
}

TEST_F(RendererTest, GroupsFadeAndClipTogether) {
  const Draft inner = Draft{}.Size(2, 2).At(1, 0).With<DrawGroup>({.alpha = 0.5f, .clips = true});
  const Draft outer = Draft{}.Size(2, 2).At(0, 2).With<DrawGroup>({.alpha = 0.5f, .clips = true});
  Instantiate(outer.Child(inner.Child(Square(Red, 20))));

  const Snapshot shot;
  EXPECT_THAT(shot.At({0.5f, 2}), Is({0.25f, 0, 0}));
  for (const Vec2 outside : {Vec2{-0.5f, 2}, Vec2{1.5f, 2}, Vec2{0.5f, -2}}) {
    EXPECT_THAT(shot.At(outside), Is(Color::Black()));
  }
}

TEST_F(RendererTest, WhatAClipLeavesWholeOrCutsEvenlySharesDrawCallsWithWhatIsAroundIt) {
  const Sprite white = Plain();
  const auto square = [&](Color color, Vec2 at) {
    return Draft{}.At(at.x, at.y).With<SpriteRenderer>({.sprite = white, .color = color, .size = Vec2{1}});
  };
  // A clipped list of rows, each with a clipped label, between two pictures that nothing clips.
  const auto clipped = [](Vec2 size, Vec2 at) {
    return Draft{}.Size(size.x, size.y).At(at.x, at.y).With<DrawGroup>({.clips = true});
  };
  Instantiate(square(Blue, {0, -4}));
  Node& list = Instantiate(clipped({4, 4}, {0, 1})
                               .Children({
                                   square(Red, {-1, 1}),
                                   clipped({2, 2}, {1, 1}).Child(square(Blue, {0, 0})),
                                   square(Red, {-1, -1}),
                                   clipped({2, 2}, {1, -1}).Child(square(Blue, {0, 0})),
                               }));
  Instantiate(square(Blue, {0, 4}));

  Snapshot shot;
  EXPECT_THAT(shot.At({-1, 2}), Is(Red));
  EXPECT_THAT(shot.At({1, 0}), Is(Blue));
  EXPECT_EQ(Renderer::Current().DrawCalls(), 1);

  // A row that leaves the list is cut at its edge, and what follows is not; the cut needs no draw call of its own.
  list.Child(2).SetLocalPosition(Vec3{-1, -2, 0});
  shot = {};
  EXPECT_THAT(shot.At({-1, -0.8f}), Is(Red));
  EXPECT_THAT(shot.At({-1, -1.2f}), Is(Color::Black()));
  EXPECT_THAT(shot.At({1, 0}), Is(Blue));
  EXPECT_THAT(shot.At({0, 4}), Is(Blue));
  EXPECT_EQ(Renderer::Current().DrawCalls(), 1);

  // A line fades towards its edges, which no cut can keep exactly: the list's edge cuts it in a draw call of its own.
  Node& row = list.AddChild("line");
  row.Add<LineRenderer>(LineRenderer::Options{.color = Red, .width = 0.6f}).SetPoints({{1, 2}, {1, -3}});
  shot = {};
  EXPECT_THAT(shot.At({1, -0.8f}), Is(Red));
  EXPECT_THAT(shot.At({1, -1.2f}), Is(Color::Black()));
  EXPECT_THAT(shot.At({0, 4}), Is(Blue));
  EXPECT_EQ(Renderer::Current().DrawCalls(), 3);
}

TEST_F(RendererTest, TexturesAndAdditiveLightShareDrawCalls) {
  const std::array colors{Red, Blue, Color{0, 1, 0}, Color{1, 1, 0}, Color{0, 1, 1}};
  const auto place = [](int number) { return Vec2{0, number - 3}; };
  for (int number = 0; const Color color : colors) {
    Instantiate(Draft{}.With<SpriteRenderer>({.sprite = Plain(color)})).SetLocalPosition(place(number++));
  }
  Instantiate<SpriteRenderer>(Square(Red, 1).At(0, 1)).SetMaterial(Material::Additive());

  const Snapshot shot;
  for (int number = 0; number < 4; ++number) EXPECT_THAT(shot.At(place(number)), Is(colors[number]));
  EXPECT_THAT(shot.At(place(4)), Is(Color::White()));
  EXPECT_EQ(Renderer::Current().DrawCalls(), 2);
}

TEST_F(RendererTest, ALineRunsThroughTheWorldWhereverItsNodeIs) {
  Instantiate<LineRenderer>(Draft{}.At(2, 2).Scaled(3).With<LineRenderer>({.color = Red, .width = 0.4f}))
      .SetPoints({{-1, -1}, {-1, -1}, {1, 1}});
  const Snapshot shot;
  EXPECT_THAT(shot.At({0.5f, 0.5f}), Is(Red));
  EXPECT_THAT(shot.At({0.5f, -0.2f}), Is(Color::Black()));
  EXPECT_THAT(shot.At({1.4f, 1.4f}), Is(Color::Black()));
}

TEST_F(RendererTest, TheShineCrossesFromLeftToRightAndTheScrollWraps) {
  auto& sprite = Instantiate<SpriteRenderer>(Square(Blue, 4));
  sprite.SetMaterial(Material{Material::Sweep});
  const auto shineAt = [&](float offset, float x) {
    sprite.GetMaterial().SetVector("_SweepOffset", {offset, 0, 0, 0});
    return Snapshot{}.At({x, 0}).r;
  };
  EXPECT_EQ(shineAt(-1, -1.9f), 0);
  EXPECT_GT(shineAt(-0.3f, -1), 0.5f);
  EXPECT_EQ(shineAt(-0.3f, 1), 0);
  EXPECT_GT(shineAt(0.3f, 1), 0.5f);
  EXPECT_EQ(shineAt(1, 1.9f), 0);

  sprite.SetColor(Color::White());
  sprite.SetSprite(Sprite::Create(Texture::FromPicture({1, 2, {255, 0, 0, 255, 0, 0, 255, 255}})));
  sprite.SetMaterial(Material{Material::Scroll});
  sprite.GetMaterial().SetTextureOffset("_MainTex", {0, 0.5f});
  EXPECT_THAT(Snapshot{}.At({0, 0.5f}), Is(Blue));
  EXPECT_THAT(Snapshot{}.At({0, -0.5f}), Is(Red));
}

TEST_F(RendererTest, ACameraRendersItsLayersIntoATargetWhichBlursAlongOneAxisAPass) {
  Instantiate(Square(Red).At(0, 2).OnLayer(Layer::UI));
  Instantiate(Square(Blue).At(0, -2));
  auto& camera =
      Instantiate<Camera>(Draft{}.With<Camera>({.clear = Camera::Clear::SolidColor, .cullingMask = MaskOf(Layer::UI)}));
  const RenderTarget sharp{Screen.x, Screen.y};
  camera.SetTarget(sharp);
  camera.Render();
  Renderer& renderer = Renderer::Current();
  EXPECT_THAT(Snapshot{renderer.Read(sharp)}.At({0, 2}), Is(Red));
  EXPECT_THAT(Snapshot{renderer.Read(sharp)}.At({0, -2}), Is(Color::Black()));

  Material blur{Material::Blur};
  blur.SetFloat("_BlurSize", 14);
  const RenderTarget blurred{Screen.x, Screen.y};
  for (const int pass : {0, 1}) {
    renderer.Blit(sharp.GetTexture(), blurred, blur, pass);
    const Snapshot shot{renderer.Read(blurred)};
    EXPECT_EQ(shot.At({1.1f, 2}).r > 0.2f, pass == 0);
    EXPECT_EQ(shot.At({0, 3.1f}).r > 0.2f, pass == 1);
  }
  EXPECT_THROW(renderer.Blit(sharp.GetTexture(), blurred, blur, 2), std::invalid_argument);
}

// The driver draws on threads of its own; only a shown frame waits for them, so a frame that is never shown leaves
// them ever further behind.
TEST_F(RendererTest, AWatchedRunShowsEachFrameThatDrewAndNoOther) {
  struct Drawn final : Driver::FrameWatch {
    void BeginFrame() override {}
    void EndFrame(bool drew) override { frames += drew; }
    int frames = 0;
  } drawn;
  Node& node = Instantiate(Square(Red));
  Drive().Watch(&drawn);
  Frames(3);
  node.Require<SpriteRenderer>().SetAlpha(0.5f);
  Frames(3);
  Drive().Watch(nullptr);
  EXPECT_EQ(drawn.frames, 2);
  EXPECT_EQ(device.PresentedFrames(), drawn.frames);
}

/// A draw call on the screen: where it may draw, and the colour of its first corner.
struct ScreenDraw {
  Area clip;
  std::array<uint8_t, 4> color;
  std::size_t textures = 0;
  bool texelForPixel = false;
};

/// Forwards to the GPU and notes where each picture of the screen is drawn, and its draw calls.
class RepaintWatch final : public platform::Gpu {
 public:
  explicit RepaintWatch(std::unique_ptr<platform::Gpu> gpu, std::vector<Area>& drawn,
                        std::vector<ScreenDraw>* draws = nullptr)
      : gpu{std::move(gpu)}, drawn{drawn}, draws{draws} {}

  TextureId CreateTexture(std::span<const platform::Picture> levels) override { return gpu->CreateTexture(levels); }
  void UpdateRows(TextureId texture, int firstRow, int width, std::span<const std::uint8_t> pixels) override {
    gpu->UpdateRows(texture, firstRow, width, pixels);
  }
  void DestroyTexture(TextureId texture) override { gpu->DestroyTexture(texture); }
  bool KeepsScreen(int width, int height) override { return gpu->KeepsScreen(width, height); }
  void Begin(TextureId target, int width, int height, std::array<float, 4> clearColor,
             std::span<const Area> areas) override {
    if (target == TextureId::None) drawn.assign(areas.begin(), areas.end());
    if (target == TextureId::None && draws) draws->clear();
    onScreen = target == TextureId::None;
    gpu->Begin(target, width, height, clearColor, areas);
  }
  bool Show() override { return gpu->Show(); }
  void SetGeometry(std::span<const Vertex> newVertices, std::span<const std::uint32_t> newIndices) override {
    vertices.assign(newVertices.begin(), newVertices.end());
    indices.assign(newIndices.begin(), newIndices.end());
    gpu->SetGeometry(newVertices, newIndices);
  }
  void Draw(const Batch& batch) override {
    if (onScreen && beforeScreenDraw) std::exchange(beforeScreenDraw, nullptr)();
    if (onScreen && draws) {
      draws->push_back(
          {batch.clip, vertices.at(indices.at(batch.firstIndex)).color, batch.textures.size(), batch.texelForPixel});
    }
    gpu->Draw(batch);
  }
  std::vector<std::uint8_t> ReadPixels(TextureId source, int width, int height) override {
    return gpu->ReadPixels(source, width, height);
  }

  /// Done once, before the next draw call on the screen.
  std::function<void()> beforeScreenDraw;

 private:
  std::unique_ptr<platform::Gpu> gpu;
  std::vector<Area>& drawn;
  std::vector<ScreenDraw>* draws;
  bool onScreen = false;
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
};

/// On a screen that keeps its picture from frame to frame, as a buffer off the screen and most windows do, and on one
/// that does not, over which the GPU copies a picture of its own.
class ScreenPathTest : public RendererTest, public testing::WithParamInterface<bool> {
 protected:
  ScreenPathTest() { device.SetScreenKeepsPictures(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Screens, ScreenPathTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "ScreenKeepsPicture" : "GpuKeepsPicture"; });

int AreaOf(const std::vector<Area>& areas) {
  int sum = 0;
  for (const Area& area : areas) sum += area.width * area.height;
  return sum;
}

TEST_P(ScreenPathTest, AFrameDrawsAgainOnlyWhatChangedAndShowsThePictureThatWouldHaveBeenDrawnWhole) {
  std::vector<platform::Gpu::Area> drawn;
  device.WrapGpu([&drawn](auto gpu) { return std::make_unique<RepaintWatch>(std::move(gpu), drawn); });
  Instantiate(Square(Blue, 20));
  Node& mover = Instantiate(Square(Red, 0.5f));
  Instantiate(Square(Color{0, 1, 0, 0.5f}, 1));
  Node& spinner = Instantiate(Draft{}.At(-2, 3).Child(Square(Color::White(), 0.3f)));
  ASSERT_TRUE(engine.Frame(0.1));
  EXPECT_EQ(drawn.size(), 1);
  EXPECT_EQ(drawn.front(), (platform::Gpu::Area{0, 0, Screen.x, Screen.y}));

  const int screenArea = Screen.x * Screen.y;
  for (int step = 1; step <= 4; ++step) {
    mover.SetPosition({0.3f * step, -0.2f * step, 0});
    spinner.SetRotation(20.f * step);
    ASSERT_TRUE(engine.Frame(0.1));
    const int repainted = AreaOf(drawn);
    EXPECT_GT(repainted, 0);
    EXPECT_LT(repainted, screenArea / 8) << "step " << step;

    const platform::Picture kept = Renderer::Current().CaptureScreen();
    Renderer::Current().RepaintAll();
    const platform::Picture whole = Renderer::Current().CaptureScreen();
    EXPECT_TRUE(kept.rgba == whole.rgba) << "step " << step;
  }

  // Moved away and back within a frame, it leaves the picture as it was, which is not drawn again.
  mover.SetPosition({5, 5, 0});
  mover.SetPosition({1.2f, -0.8f, 0});
  EXPECT_FALSE(engine.Frame(0.1));
}

// A part of the screen drawn again takes the run of a batch's triangles that reach it, each up to the last pixel that
// it covers in part.
TEST_P(ScreenPathTest, APartDrawnAgainTakesEveryTriangleThatReachesItsPixels) {
  const auto World = [](Vec2 screen) { return Vec2{Camera::ScreenToWorld(screen)}; };
  // Its edges cross pixels short of their ends, yet past their middles, which the GPU fills: those at the ends of the
  // 16-pixel tiles that the areas drawn again are rounded out to, so that the pixel is all of the square in the area.
  const Vec2 low{111.3f, 223.3f}, high{160.7f, 272.7f}, middle = (low + high) / 2.f;
  Instantiate(Square(Color::White(), World(high).x - World(low).x).At(World(middle).x, World(middle).y));
  // After it, so in its batch, and see-through, so that the square shows under it.
  Node& mover = Instantiate(Square(Red.WithAlpha(0.5f), World({5, 0}).x - World({0, 0}).x));
  ASSERT_TRUE(engine.Frame(0.1));
  // Towards each edge from outside, by three tenths of a pixel a step, until it reaches a pixel and a half past it.
  for (const Vec2 towards : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
    const Vec2 edge = middle - towards * (high - low) / 2.f;
    for (float gap = 6; gap > -1.5f; gap -= 0.3f) {
      const Vec2 at = World(edge - towards * (2.5f + gap));
      mover.SetPosition({at.x, at.y, 0});
      ASSERT_TRUE(engine.Frame(0.1));
      const platform::Picture kept = Renderer::Current().CaptureScreen();
      Renderer::Current().RepaintAll();
      ASSERT_TRUE(kept.rgba == Renderer::Current().CaptureScreen().rgba)
          << towards.x << ", " << towards.y << " at " << gap;
    }
  }
}

// A window's driver hands it a new buffer, which holds nothing, when the window changes its size: the frame may not
// have been told yet, or the change may come while it draws. A picture may also fail part way. The picture shown next
// is each time the one that would have been drawn whole, and the frame after draws only what changed again.
TEST_P(ScreenPathTest, APictureAfterTheScreenLostWhatItShowedOrAFailurePartWayIsTheWholePicture) {
  std::vector<Area> drawn;
  RepaintWatch* watch = nullptr;
  device.WrapGpu([&](auto gpu) {
    auto made = std::make_unique<RepaintWatch>(std::move(gpu), drawn);
    watch = made.get();
    return made;
  });
  Instantiate(Square(Blue, 20));
  Node& mover = Instantiate(Square(Red, 0.5f));
  Node& other = Instantiate(Square(Color{0, 1, 0, 0.5f}, 1));
  ASSERT_TRUE(engine.Frame(0.1));

  struct Case {
    const char* name;
    std::function<void()> between;  ///< Before the frame.
    std::function<void()> during;   ///< At its first draw call on the screen.
  };
  const std::array cases{
      Case{"resized between frames, before the frame was told", [&] { device.MakeScreenAnew(); }},
      Case{"resized while the picture is drawn", {}, [&] { device.MakeScreenAnew(); }},
      Case{"a failure part way", {}, [] { throw std::runtime_error("The driver refused the shader"); }},
  };
  // The screen as it was shown, read without drawing it again.
  const auto shown = [&] {
    std::vector<uint8_t> pixels = device.Gpu().ReadPixels(platform::Gpu::TextureId::None, Screen.x, Screen.y);
    for (size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = 255;
    return pixels;
  };
  for (int step = 0; const Case& fault : cases) {
    ++step;
    mover.SetPosition({0.3f * step, -0.2f * step, 0});
    if (fault.between) fault.between();
    watch->beforeScreenDraw = fault.during;
    if (engine.Frame(0.1)) {
      const std::vector<uint8_t> picture = shown();
      Renderer::Current().RepaintAll();
      EXPECT_TRUE(picture == Renderer::Current().CaptureScreen().rgba) << fault.name;
    }
    // Elsewhere, so that this frame draws only a part, if any.
    other.SetPosition({-2, 0.4f * step, 0});
    ASSERT_TRUE(engine.Frame(0.1));
    const platform::Picture kept = Renderer::Current().CaptureScreen();
    Renderer::Current().RepaintAll();
    EXPECT_TRUE(kept.rgba == Renderer::Current().CaptureScreen().rgba) << fault.name;

    mover.SetPosition({0.3f * step, 0.2f * step, 0});
    ASSERT_TRUE(engine.Frame(0.1));
    EXPECT_LT(AreaOf(drawn), Screen.x * Screen.y / 8) << fault.name;
  }
  ExpectFailures(1);
}

bool Overlap(const Area& a, const Area& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_P(ScreenPathTest, WhatAnOpaquePartOfAPictureHidesIsNotDrawnUnderIt) {
  std::vector<Area> drawn;
  std::vector<ScreenDraw> draws;
  device.WrapGpu([&](auto gpu) { return std::make_unique<RepaintWatch>(std::move(gpu), drawn, &draws); });
  // Opaque but for a clear rim, as a framed panel is.
  platform::Picture framed{128, 128, std::vector<uint8_t>(128 * 128 * 4, 0)};
  for (int y = 8; y < 120; ++y) {
    for (int x = 8; x < 120; ++x) {
      std::ranges::copy(std::array<uint8_t, 4>{200, 150, 50, 255}, &framed.rgba[4 * (128 * y + x)]);
    }
  }
  const Sprite panel = Sprite::Create(Texture::FromPicture(framed));
  const auto Panel = [&panel](Vec2 at, float alpha) {
    return Draft{}
        .At(at.x, at.y)
        .With<SpriteRenderer>({.sprite = panel, .color = Color::White().WithAlpha(alpha), .size = Vec2{3}});
  };
  Instantiate(Square(Blue, 20));
  Instantiate(Panel({1, 1}, 1));
  Instantiate(Panel({-1, -2}, 0.9f));
  Node& mover = Instantiate(Square(Red, 0.5f));
  // Well inside each panel, in pixels from the top left.
  const Area opaque{135 + 48 - 40, 240 - 48 - 40, 80, 80}, seeThrough{135 - 48 - 40, 240 + 96 - 40, 80, 80};
  const std::array<uint8_t, 4> background{0, 0, 255, 255};

  for (int step = 0; step <= 3; ++step) {
    // Within the opaque panel, over which alone the screen changes.
    mover.SetPosition({1 + 0.1f * step, 1 + 0.1f * step, 0});
    ASSERT_TRUE(engine.Frame(0.1));
    const auto under = [&](const Area& area) {
      return std::ranges::count_if(
          draws, [&](const ScreenDraw& draw) { return draw.color == background && Overlap(draw.clip, area); });
    };
    EXPECT_EQ(under(opaque), 0) << "step " << step;
    if (step == 0) EXPECT_GT(under(seeThrough), 0);

    const platform::Picture kept = Renderer::Current().CaptureScreen();
    Renderer::Current().RepaintAll();
    const platform::Picture whole = Renderer::Current().CaptureScreen();
    EXPECT_TRUE(kept.rgba == whole.rgba) << "step " << step;
  }
  // What is opaque shows the panel, and its clear rim what lies under it.
  const Snapshot shot;
  EXPECT_THAT(shot.At({1.5f, 2}), Is({200 / 255.f, 150 / 255.f, 50 / 255.f}));
  for (const Vec2 rim : {Vec2{2.45f, 1}, Vec2{-0.45f, 1}, Vec2{1, 2.45f}, Vec2{1, -0.45f}}) {
    EXPECT_THAT(shot.At(rim), Is(Blue)) << rim.x << ", " << rim.y;
  }
}

TEST_F(RendererTest, APictureShownTexelForPixelIsDrawnFromItsNearestTexelsAndNoOtherIs) {
  std::vector<Area> drawn;
  std::vector<ScreenDraw> draws;
  device.WrapGpu([&](auto gpu) { return std::make_unique<RepaintWatch>(std::move(gpu), drawn, &draws); });
  // A checkerboard of red and blue squares, in which any blend of neighbours shows.
  constexpr int Side = 96;
  const auto checkers = [](int square) {
    platform::Picture picture{Side * square, Side * square, {}};
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        const uint8_t red = (x / square + y / square) % 2 == 0 ? 255 : 0;
        picture.rgba.insert(picture.rgba.end(), {red, 0, static_cast<uint8_t>(255 - red), 255});
      }
    }
    return picture;
  };
  const float unit = 1 / Camera::PixelsPerUnit();
  Node& node = Instantiate(Draft{}.With<SpriteRenderer>(
      {.sprite = Sprite::Create(Texture::FromPicture(checkers(1))), .size = Vec2{Side * unit}}));
  const auto blendedPixels = [] {
    const platform::Picture shot = Renderer::Current().CaptureScreen();
    int blended = 0;
    for (size_t at = 0; at < shot.rgba.size(); at += 4) blended += shot.rgba[at] > 0 && shot.rgba[at + 2] > 0;
    return blended;
  };

  struct Case {
    Vec2 pixel;  ///< Where its lower left corner lies.
    float scale;
    bool texelForPixel;
  };
  for (const auto& [pixel, scale, texelForPixel] : {Case{{100, 200}, 1, true}, Case{{100.5f, 200}, 1, false},
                                                    Case{{100, 200.5f}, 1, false}, Case{{100, 200}, 1.5f, false}}) {
    const Vec2 centre = pixel + Vec2(Side * scale / 2);
    node.SetPosition(Camera::ScreenToWorld(centre));
    node.SetScale(scale);
    ASSERT_TRUE(engine.Frame(0.1));
    ASSERT_FALSE(draws.empty());
    EXPECT_EQ(draws.back().texelForPixel, texelForPixel) << pixel.x << ", " << pixel.y << " by " << scale;

    // Drawn from the nearest texels, every pixel is red or blue; blended, some are both.
    EXPECT_EQ(blendedPixels() == 0, texelForPixel) << pixel.x << ", " << pixel.y << " by " << scale;
  }

  // A page read from its source goes to the GPU at the detail that this small screen shows, a quarter of its sides:
  // drawn at that size, it is texel for pixel.
  node.SetScale(1);
  node.SetPosition(Camera::ScreenToWorld(Vec2{100, 200} + Vec2(Side / 2)));
  node.Require<SpriteRenderer>().SetSprite(Sprite::Create(Texture::FromSource([&checkers] { return checkers(4); })));
  ASSERT_TRUE(engine.Frame(0.1));
  EXPECT_TRUE(draws.back().texelForPixel);
  EXPECT_EQ(blendedPixels(), 0);
}

TEST_F(RendererTest, ALargeBatchDrawsFromItsTexturesInTurnWhereTheirOrderOnScreenAllows) {
  std::vector<Area> drawn;
  std::vector<ScreenDraw> draws;
  device.WrapGpu([&](auto gpu) { return std::make_unique<RepaintWatch>(std::move(gpu), drawn, &draws); });
  // Small squares spread over the screen share a draw call; each is drawn from a texture of its colour.
  const Sprite red = Plain(Red), blue = Plain(Blue);
  const auto square = [](const Sprite& sprite, Vec2 at) {
    return Draft{}.At(at.x, at.y).With<SpriteRenderer>({.sprite = sprite, .size = Vec2{0.5f}});
  };
  const auto texturesDrawnFrom = [&] {
    std::vector<std::size_t> textures;
    for (const ScreenDraw& draw : draws) textures.push_back(draw.textures);
    return textures;
  };
  Instantiate(square(red, {-2, -4}));
  Instantiate(square(blue, {2, 3}));
  // Over the blue square, after it: the blue ones are drawn first.
  Instantiate(square(red, {2, 3.3f}));
  ASSERT_TRUE(engine.Frame(0.1));
  EXPECT_THAT(texturesDrawnFrom(), testing::ElementsAre(1, 1));
  Snapshot shot;
  EXPECT_THAT(shot.At({2, 3.15f}), Is(Red));
  EXPECT_THAT(shot.At({2, 2.85f}), Is(Blue));
  EXPECT_THAT(shot.At({-2, -4}), Is(Red));

  // Blue over that red asks for the blue before it and after it: both are drawn from at once, in the order given.
  Instantiate(square(blue, {2, 3.6f}));
  ASSERT_TRUE(engine.Frame(0.1));
  EXPECT_THAT(texturesDrawnFrom(), testing::ElementsAre(2));
  shot = {};
  EXPECT_THAT(shot.At({2, 3.7f}), Is(Blue));
  EXPECT_THAT(shot.At({2, 3.2f}), Is(Red));
  EXPECT_THAT(shot.At({2, 2.85f}), Is(Blue));
}

// A picture made anew, such as the blurred screen under each pop-up, often takes the memory of the one before it, and
// must not be taken for it.
TEST(TextureTest, NoTwoPicturesAndNoTwoStatesOfOnePictureShareARevision) {
  const auto first = Texture::FromPicture({1, 1, {0, 0, 0, 255}});
  const auto second = Texture::FromPicture({1, 1, {0, 0, 0, 255}});
  EXPECT_NE(first->Revision(), second->Revision());
  const auto before = first->Revision();
  first->Paste({1, 1, {255, 0, 0, 255}}, 0, 0);
  EXPECT_NE(first->Revision(), before);
  EXPECT_NE(first->Revision(), second->Revision());
}

// Drawn smaller, a picture is sampled from a mipmap that blends farther neighbours into each pixel.
TEST(SolidBlocksTest, APartIsSolidWhenAllThatItsPixelsBlendIsOpaque) {
  platform::Picture halfOpaque{64, 64, std::vector<uint8_t>(64 * 64 * 4, 0)};
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 32; ++x) halfOpaque.rgba[4 * (64 * y + x) + 3] = 255;
  }
  const SolidBlocks solid{halfOpaque};
  struct Case {
    float share;  ///< Of the width, from the left.
    float scale;  ///< Of the drawing to the picture.
    bool covers;
  };
  for (const auto& [share, scale, covers] : {Case{0.25f, 1, true}, Case{0.4f, 1, true}, Case{0.5f, 1, false},
                                             Case{0.25f, 0.25f, true}, Case{0.4f, 0.25f, false}}) {
    EXPECT_EQ(solid.Covers({{0, 0}, {share, 1}}, Vec2(share * 64, 64) * scale), covers) << share << " at " << scale;
  }
  EXPECT_FALSE(SolidBlocks{}.Covers({{0, 0}, {0.1f, 0.1f}}, {8, 8}));
  EXPECT_FALSE(SolidBlocks({64, 64, {}}).Covers({{0, 0}, {0.1f, 0.1f}}, {8, 8}));
}

TEST(MeshTest, SlicedBordersKeepTheirShapeInASmallArea) {
  const Sprite frame{{.extent = {100, 100}, .size = {50, 50}, .border = Insets::All(20)}};
  Mesh mesh;
  mesh.AddSliced(frame, {{0, 0}, {200, 20}});
  EXPECT_EQ(mesh.Bounds(), (Rect{{0, 0}, {200, 20}}));
  EXPECT_EQ(mesh.vertices[2].position, Vec2(10, 10));
  EXPECT_NEAR(glm::distance(mesh.vertices[2].uv, {40, 60}), 0, 1e-3);
}

}  // namespace
}  // namespace radever
