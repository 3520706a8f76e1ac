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
      {"added first", {{6, {10, 10, 5, 5}}, Scene[0], Scene[1], Scene[2], Scene[3]}, {{10, 10, 5, 5}}},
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
  // Rows of tiles are kept 64 to a word: these straddle the words' edges and reach the screen's last column and row,
  // on a screen of 160 columns and on one of 128, whose last row is half a tile.
  constexpr int Tile = 16;
  struct Case {
    Area screen;
    std::vector<Area> added;
  };
  const std::vector<Case> cases{
      {{0, 0, 2560, 1440},
       {{1020, 40, 8, 8},
        {1000, 300, 1100, 20},
        {2040, 600, 20, 30},
        {2550, 1430, 10, 10},
        {0, 1000, 3, 440},
        {1023, 700, 2, 2}}},
      {{0, 0, 2048, 1000}, {{1020, 40, 8, 8}, {1000, 300, 1048, 20}, {2040, 990, 8, 10}, {0, 500, 3, 500}}},
  };
  for (const auto& [screen, added] : cases) {
    std::vector<Mark> after{{1, screen}};
    for (std::uint64_t look = 2; const Area& area : added) after.push_back({look++, area});
    ScreenDamage damage;
    Compare(damage, {{1, screen}}, screen);
    const std::vector<Area> areas = Compare(damage, after, screen);

    // Each a rectangle of tiles of its own, not cut where a word ends.
    EXPECT_EQ(areas.size(), added.size()) << screen.width;
    std::int64_t expected = 0;
    for (int y = 0; y < screen.height; y += Tile) {
      for (int x = 0; x < screen.width; x += Tile) {
        const Area tile{x, y, std::min(Tile, screen.width - x), std::min(Tile, screen.height - y)};
        const bool changed = std::ranges::any_of(added, [&](const Area& area) { return Overlap(area, tile); });
        EXPECT_EQ(Covered(areas, {x, y, 1, 1}), changed) << screen.width << ": " << x << ", " << y;
        EXPECT_EQ(Covered(areas, {x + tile.width - 1, y + tile.height - 1, 1, 1}), changed)
            << screen.width << ": " << x << ", " << y;
        expected += changed ? Size({&tile, 1}) : 0;
      }
    }
    // Nothing drawn twice, and nothing past the screen.
    EXPECT_EQ(Size(areas), expected) << screen.width;
  }
}

TEST(ScreenDamageTest, DrawingsThatShareALookOrItsPlaceInTheTableAreToldApartByTheirOrder) {
  // Looks 7 and 15 fall on the same slot of a table of eight, the last, so that one of them wraps to the first.
  constexpr Area Under{100, 100, 40, 40}, Over{120, 120, 40, 40}, Apart{300, 300, 20, 20};
  ScreenDamage damage;
  Compare(damage, {{1, Screen}, {7, Under}, {15, Over}, {7, Apart}});
  const std::vector<Area> swapped = Compare(damage, {{1, Screen}, {15, Over}, {7, Under}, {7, Apart}});
  EXPECT_TRUE(Covered(swapped, {120, 120, 20, 20}));
  EXPECT_LE(Size(swapped), 6 * 40 * 40);
  EXPECT_THAT(Compare(damage, {{1, Screen}, {15, Over}, {7, Under}, {7, Apart}}), testing::IsEmpty());
  // The second of two alike goes: where it was is drawn again.
  const std::vector<Area> gone = Compare(damage, {{1, Screen}, {15, Over}, {7, Under}});
  EXPECT_TRUE(Covered(gone, Apart));
  EXPECT_LE(Size(gone), 4 * Size({&Apart, 1}));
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
