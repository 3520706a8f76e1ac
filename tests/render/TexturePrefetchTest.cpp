#include <atomic>
#include <thread>

#include "engine/assets/Catalogue.h"
#include "engine/core/Failures.h"
#include "engine/render/Mipmaps.h"
#include "render/RenderTest.h"

namespace radever {
namespace {

platform::Picture Stripe() { return {2, 1, {255, 0, 0, 255, 0, 0, 255, 128}}; }

// Runs under the thread sanitizer too: the source runs on a thread of its own while the texture is asked about.
TEST(TexturePrefetchTest, ASourceIsReadOnceOnAWorkerAndItsPixelsTakenOnTheGamesThread) {
  std::atomic<int> reads = 0;
  const auto texture = Texture::FromSource([&reads] {
    ++reads;
    return Stripe();
  });
  std::vector<std::thread> threads;
  const Texture::Worker worker = [&threads](std::function<void()> work) { threads.emplace_back(std::move(work)); };

  texture->Prefetch(worker);
  texture->Prefetch(worker);
  EXPECT_EQ(threads.size(), 1);
  threads.front().join();
  EXPECT_TRUE(texture->IsReady());
  EXPECT_EQ(texture->Width(), 2);
  EXPECT_EQ(reads, 1);

  texture->Prefetch(worker);
  EXPECT_EQ(threads.size(), 1) << "its pixels are here already";
  const auto fixed = Texture::FromPicture(Stripe());
  fixed->Prefetch(worker);
  EXPECT_TRUE(fixed->IsReady());
  EXPECT_EQ(threads.size(), 1);
}

// The texture may be let go while its source is still being read.
TEST(TexturePrefetchTest, ASizeGivenUpFrontIsMeasuredWithoutReading) {
  int reads = 0;
  const auto texture = Texture::FromSource(
      [&reads] {
        ++reads;
        return Stripe();
      },
      2, 1);
  EXPECT_EQ(texture->Width(), 2);
  EXPECT_EQ(texture->Height(), 1);
  EXPECT_EQ(reads, 0);
}

TEST(TexturePrefetchTest, AWorkerOutlivesItsTexture) {
  std::thread thread;
  {
    const auto texture = Texture::FromSource(Stripe);
    texture->Prefetch([&thread](std::function<void()> work) { thread = std::thread(std::move(work)); });
  }
  thread.join();
}

using PrefetchTest = RenderTest;

TEST_F(PrefetchTest, ANodesPagesAreReadBeforeItShowsAndAgainAfterTheyWereLetGo) {
  Renderer& renderer = Renderer::Current();
  std::atomic<int> hiddenReads = 0;
  const auto hidden = Texture::FromSource([&hiddenReads] {
    ++hiddenReads;
    return Stripe();
  });
  Node& node = Instantiate(
      Draft{}
          .With<SpriteRenderer>({.sprite = LoadSprite("white"), .size = Vec2{2}})
          .Child(Draft{}.Inactive().With<SpriteRenderer>({.sprite = Sprite::Create(hidden, {}, {2, 1}, {})}))
          .Inactive());
  const Snapshot empty;

  EXPECT_GT(LoadSprite("white").GetTexture()->Width(), 1) << "the index gives the size of its pages";
  EXPECT_FALSE(renderer.ReadyToDraw(node)) << "so measuring a page does not read it";
  Frames(1);
  EXPECT_TRUE(renderer.ReadyToDraw(node));
  node.SetActive(true);
  EXPECT_THAT(Snapshot{}.At({0, 0}), Is(Color::White()));
  EXPECT_EQ(hiddenReads, 0) << "an inactive child may never show";

  node.SetActive(false);
  renderer.UnloadUnusedAssets();
  EXPECT_TRUE(renderer.ReadyToDraw(node)) << "it was drawn since the last unloading";
  renderer.UnloadUnusedAssets();
  EXPECT_FALSE(renderer.ReadyToDraw(node));
  Frames(1);
  EXPECT_TRUE(renderer.ReadyToDraw(node));
}

TEST_F(PrefetchTest, APictureReadHereOrElsewhereIsPremultipliedOnce) {
  for (const bool prefetched : {false, true}) {
    const auto texture = Texture::FromSource([] { return platform::Picture{1, 1, {255, 0, 0, 128}}; });
    if (prefetched) texture->Prefetch([](std::function<void()> work) { work(); });
    Node& node = Instantiate(Draft{}.With<SpriteRenderer>({.sprite = Sprite::Create(texture), .size = Vec2{2}}));
    EXPECT_THAT(Snapshot{}.At({0, 0}), Is({0.5f, 0, 0, 1})) << prefetched;
    node.Destroy();
    Frames(1);
  }
}

TEST_F(PrefetchTest, APageThatCannotBeReadIsReportedAndDrawsNothing) {
  const auto broken = Texture::FromSource([]() -> platform::Picture { throw std::runtime_error("torn page"); }, 4, 4);
  broken->Prefetch([](std::function<void()> work) { work(); });
  EXPECT_TRUE(broken->IsReady());
  Instantiate(Draft{}.With<SpriteRenderer>({.sprite = Sprite::Create(broken), .size = Vec2{2}}));
  EXPECT_THAT(Snapshot{}.At({0, 0}), Is(Color::Black()));
  EXPECT_EQ(broken->Width(), 4) << "its size stays what the index said";
  EXPECT_TRUE(log.Contains("torn page"));
  ExpectFailures(1);
}

// Black and white columns, a pixel wide.
platform::Picture Stripes() {
  platform::Picture stripes{8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 255)};
  for (std::size_t pixel = 0; pixel < 8 * 8; pixel += 2) std::fill_n(&stripes.rgba[4 * pixel], 3, 0);
  return stripes;
}

TEST_F(PrefetchTest, AScreenGetsPagesAtTheDetailItCanShowAndDrawsTheOldCopyUntilTheNewIsRead) {
  std::atomic<bool> held = false;
  const auto page = Texture::FromSource(
      [&held] {
        while (held) std::this_thread::yield();
        return Stripes();
      },
      8, 8);
  // Eight columns over four units, each much larger than a pixel, so the GPU draws from the page's first level.
  Instantiate(Draft{}.With<SpriteRenderer>({.sprite = Sprite::Create(page), .size = Vec2{4}}));
  constexpr Vec2 firstColumn{-1.75f, 0}, secondColumn{-1.25f, 0};
  const Color grey{0.5f, 0.5f, 0.5f};
  EXPECT_THAT(Snapshot{}.At(firstColumn), Is(grey)) << "a screen a quarter of the reference gets a quarter of the page";
  EXPECT_THAT(Snapshot{}.At(secondColumn), Is(grey));

  held = true;
  device.Window().Resize({1080, 1920});
  EXPECT_THAT(Snapshot{}.At(firstColumn), Is(grey)) << "the old copy is drawn while the page is read again";
  held = false;
  Frames(1);
  const Snapshot sharp;
  EXPECT_THAT(sharp.At(firstColumn), Is(Color::Black()));
  EXPECT_THAT(sharp.At(secondColumn), Is(Color::White()));

  // The shaders sharpen their pick of a mipmap, so at 0.6 of the reference the GPU still draws from the page itself.
  device.Window().Resize({648, 1152});
  EXPECT_THAT(Snapshot{}.At(firstColumn), Is(Color::Black()));
}

TEST_F(PrefetchTest, APageWithItsFirstMipmapApartIsReadFromThatAtAHalvingOrMoreAndDrawnTheSame) {
  // Colours under every sort of alpha, so that the half holds what premultiplying and averaging make of them.
  const auto page = [] {
    platform::Picture soft{64, 64, {}};
    for (int i = 0; i < 64 * 64; ++i) {
      soft.rgba.insert(soft.rgba.end(), {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                                         static_cast<std::uint8_t>(i * 7), static_cast<std::uint8_t>(i * 13)});
    }
    return soft;
  };
  std::atomic<int> wholeReads = 0, halfReads = 0;
  const auto split = Texture::FromSource(
      [&] {
        ++wholeReads;
        return page();
      },
      64, 64,
      [&] {
        ++halfReads;
        platform::Picture first = page();
        PremultiplyAlpha(first.rgba);
        return Halve(first);
      });
  struct Case {
    Vec2i screen;
    int halfReads, wholeReads;
  };
  // Three halvings, two, one and none.
  const std::array cases{Case{{135, 240}, 1, 0}, Case{Screen, 2, 0}, Case{{540, 960}, 3, 0}, Case{{1080, 1920}, 3, 1}};
  // The screen at each size, with the texture drawn large, at about its size and far smaller, down to less than a
  // pixel, so that every level of its mipmaps shows.
  const auto screens = [this, &cases](const std::shared_ptr<Texture>& texture, auto&& check) {
    device.Window().Resize(Screen);
    Node& node = Instantiate(Draft{}.Children({
        Draft{}.At(-1, 0).With<SpriteRenderer>({.sprite = Sprite::Create(texture), .size = Vec2{3}}),
        Draft{}.At(1.5f, 1).With<SpriteRenderer>({.sprite = Sprite::Create(texture), .size = Vec2{0.7f}}),
        Draft{}.At(1.5f, -1).With<SpriteRenderer>({.sprite = Sprite::Create(texture), .size = Vec2{0.1f}}),
        Draft{}.At(1.5f, -1.5f).With<SpriteRenderer>({.sprite = Sprite::Create(texture), .size = Vec2{0.03f}}),
    }));
    std::vector<std::vector<std::uint8_t>> drawn;
    for (const Case& at : cases) {
      device.Window().Resize(at.screen);
      // The first picture at a new size starts reading the page at its detail, and the next frame draws that.
      Renderer::Current().DrawScreen();
      Frames(1);
      drawn.push_back(Snapshot{}.picture.rgba);
      check(at);
    }
    node.SetActive(false);
    return drawn;
  };
  const auto withHalf = screens(split, [&](const Case& at) {
    EXPECT_EQ(halfReads, at.halfReads) << at.screen.x << " wide";
    EXPECT_EQ(wholeReads, at.wholeReads) << at.screen.x << " wide";
  });
  const auto withoutHalf = screens(Texture::FromSource(page, 64, 64), [](const Case&) {});
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_TRUE(withHalf[i] == withoutHalf[i]) << cases[i].screen.x << " wide";
  }
}

TEST_F(PrefetchTest, APageThatCannotBeReadAgainAtAnotherDetailIsDrawnAsItWas) {
  std::atomic<int> reads = 0;
  const auto page = Texture::FromSource(
      [&reads] {
        if (reads++ > 0) throw std::runtime_error("the page is gone");
        return Stripes();
      },
      8, 8);
  Instantiate(Draft{}.With<SpriteRenderer>({.sprite = Sprite::Create(page), .size = Vec2{4}}));
  const Color grey{0.5f, 0.5f, 0.5f};
  EXPECT_THAT(Snapshot{}.At({-1.75f, 0}), Is(grey));
  device.Window().Resize({1080, 1920});
  Renderer::Current().DrawScreen();  // which starts reading the page again, at the new detail
  Frames(1);
  EXPECT_THAT(Snapshot{}.At({-1.75f, 0}), Is(grey));
  EXPECT_EQ(reads, 2);
  ExpectFailures(1);
}

}  // namespace
}  // namespace radever
