#include "engine/render/ScreenDamage.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

namespace radever {
namespace {

using Area = ScreenDamage::Area;
using Mark = ScreenDamage::Mark;

constexpr Area Screen{0, 0, 540, 960};

bool Holds(const Area& outer, const Area& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

bool Overlap(const Area& a, const Area& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// Whether every pixel of the area lies in one of the areas given.
bool Covered(std::span<const Area> areas, const Area& area) {
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) {
      if (std::ranges::none_of(areas, [&](const Area& a) { return Holds(a, {x, y, 1, 1}); })) return false;
    }
  }
  return true;
}

std::int64_t Size(std::span<const Area> areas) {
  std::int64_t size = 0;
  for (const Area& area : areas) size += std::int64_t{area.width} * area.height;
  return size;
}

std::vector<Area> Compare(ScreenDamage& damage, std::vector<Mark> marks, Area screen = Screen,
                          std::uint64_t background = 0) {
  const auto areas = damage.Compare(marks, screen, background);
  return {areas.begin(), areas.end()};
}

const std::vector<Mark> Scene{{1, Screen}, {2, {100, 100, 40, 40}}, {3, {120, 120, 40, 40}}, {4, {400, 800, 20, 20}}};

TEST(ScreenDamageTest, TheFirstPictureAndAnyChangeOfSizeOrBackgroundAreDrawnWhole) {
  ScreenDamage damage;
  EXPECT_THAT(Compare(damage, Scene), testing::ElementsAre(Screen));
  EXPECT_THAT(Compare(damage, Scene), testing::IsEmpty());

  constexpr Area Wider{0, 0, 960, 540};
  EXPECT_THAT(Compare(damage, Scene, Wider), testing::ElementsAre(Wider));
  EXPECT_THAT(Compare(damage, Scene, Wider, 7), testing::ElementsAre(Wider));
  EXPECT_THAT(Compare(damage, Scene, Wider, 7), testing::IsEmpty());
  damage.Forget();
  EXPECT_THAT(Compare(damage, Scene, Wider, 7), testing::ElementsAre(Wider));
}

TEST(ScreenDamageTest, WhatChangedIsDrawnWhereItWasAndWhereItIsAndNothingFarFromIt) {
  struct Case {
    const char* what;
    std::vector<Mark> next;
    std::vector<Area> changed;
  };
  const std::vector<Case> cases{
      {"moved", {Scene[0], Scene[1], Scene[2], {5, {410, 790, 20, 20}}}, {{400, 790, 30, 30}}},
      {"gone", {Scene[0], Scene[1], Scene[3]}, {{120, 120, 40, 40}}},
      {"added", {Scene[0], Scene[1], Scene[2], Scene[3], {6, {10, 10, 5, 5}}}, {{10, 10, 5, 5}}},
      {"changed look in place", {Scene[0], Scene[1], {7, {120, 120, 40, 40}}, Scene[3]}, {{120, 120, 40, 40}}},
      // Two that overlap and swap places change where they overlap, and one of them is drawn again.
      {"reordered", {Scene[0], Scene[2], Scene[1], Scene[3]}, {{120, 120, 20, 20}}},
  };
  for (const Case& test : cases) {
    ScreenDamage damage;
    Compare(damage, Scene);
    const std::vector<Area> areas = Compare(damage, test.next);
    for (const Area& area : test.changed) EXPECT_TRUE(Covered(areas, area)) << test.what;
    // Rounded out to tiles, but no more.
    EXPECT_LE(Size(areas), 6 * Size(test.changed)) << test.what;
    for (const Area& area : areas) EXPECT_TRUE(Holds(Screen, area)) << test.what;
  }
}

TEST(ScreenDamageTest, ManyScatteredChangesComeBackAsFewAreasThatDoNotOverlap) {
  std::vector<Mark> before{{1, Screen}}, after{{1, Screen}};
  for (int petal = 0; petal < 300; ++petal) {
    const Area area{(petal * 37) % 520, (petal * 53) % 940, 12, 12};
    before.push_back({100u + petal, area});
    after.push_back({1000u + petal, {area.x + 3, area.y + 2, 12, 12}});
  }
  ScreenDamage damage;
  Compare(damage, before);
  const std::vector<Area> areas = Compare(damage, after);
  EXPECT_LE(areas.size(), ScreenDamage::MostAreas);
  for (size_t a = 0; a < areas.size(); ++a) {
    for (size_t b = a + 1; b < areas.size(); ++b) EXPECT_FALSE(Overlap(areas[a], areas[b]));
  }
  for (size_t petal = 1; petal < before.size(); ++petal) {
    EXPECT_TRUE(Covered(areas, before[petal].area));
    EXPECT_TRUE(Covered(areas, after[petal].area));
  }
}

TEST(ScreenDamageTest, ChangesAreRoundedOutToWholeTilesAndNoFurtherOnAnyWidthOfScreen) {
  // Rows of tiles are kept 64 to a word: these straddle the words' edges, and the screen's right and bottom edges.
  constexpr int Tile = 16;
  constexpr Area Wide{0, 0, 2560, 1440};
  const std::vector<Area> added{{1020, 40, 8, 8},     {1000, 300, 1100, 20}, {2040, 600, 20, 30},
                                {2550, 1430, 10, 10}, {0, 1000, 3, 440},     {1023, 700, 2, 2}};
  std::vector<Mark> after{{1, Wide}};
  for (std::uint64_t look = 2; const Area& area : added) after.push_back({look++, area});
  ScreenDamage damage;
  Compare(damage, {{1, Wide}}, Wide);
  const std::vector<Area> areas = Compare(damage, after, Wide);

  std::int64_t expected = 0;
  for (int y = 0; y < Wide.height; y += Tile) {
    for (int x = 0; x < Wide.width; x += Tile) {
      const Area tile{x, y, Tile, Tile};
      const bool changed = std::ranges::any_of(added, [&](const Area& area) { return Overlap(area, tile); });
      EXPECT_EQ(Covered(areas, {x, y, 1, 1}), changed) << x << ", " << y;
      EXPECT_EQ(Covered(areas, {x + Tile - 1, y + Tile - 1, 1, 1}), changed) << x << ", " << y;
      expected += changed ? Tile * Tile : 0;
    }
  }
  // Nothing drawn twice.
  EXPECT_EQ(Size(areas), expected);
}

TEST(ScreenDamageTest, WhatWasDrawnOverTheLastPictureIsDrawnAgain) {
  ScreenDamage damage;
  Compare(damage, Scene);
  constexpr Area Banner{0, 900, 540, 60};
  const auto areas = damage.Compare(Scene, Screen, 0, {&Banner, 1});
  EXPECT_TRUE(Covered(areas, Banner));
  EXPECT_LE(Size(areas), 2 * Size({&Banner, 1}));
}

}  // namespace
}  // namespace radever
