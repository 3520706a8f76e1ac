/*
 * Tests the tour's rules without its screens: where levels lie on the map, which rewards surround
 * a win, how medals are stored and merged, and which pictures a week supplies. Most cases set the
 * service's levels directly, then ask for the result. The online week counts from its first level,
 * the offline tour from level 1, so tables run both modes through the same checks.
 */
#include "engine/assets/AssetBundle.h"
#include "engine/render/Texture.h"
#include "events/tour/TourProgressCommands.h"
#include "events/tour/TourTest.h"
#include "events/tour/TreasureTourAssets.h"
#include "player/localization/LanguageEnum.h"

namespace radever {
namespace {

using enum TreasureTourMapNodeType;
using testing::Each;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsTrue;
using testing::SizeIs;

class TourServiceTest : public TourTest {
 protected:
  void StandAt(int level, bool offline) {
    Tour().FirstLevel().SetValue(100);
    Tour().CurrentLevel().SetValue(level);
    Tour().OfflineMode().SetValue(offline);
  }
};

TEST_F(TourServiceTest, LevelsLieOnTheMapFromTheBottomUp) {
  // A cell holds four nodes and cell numbers fall as levels rise. Online, level 100 is node 1 of
  // cell 22, so 106, six nodes on, is node 3 of cell 21, and 190 ends at node 3 of cell 0.
  // Offline, 600 and 601 both stand at node 0 of cell 127: that far up, the map moves along with
  // the player.
  const struct {
    bool offline;
    int level, cell, node;
    TreasureTourMapNodeType type;
  } cases[] = {
      {false, 100, 22, 1, Level},  {false, 106, 21, 3, Medal1}, {false, 118, 18, 3, Chest},
      {false, 140, 12, 1, Medal2}, {false, 190, 0, 3, Medal3},  {true, 1, 255, 1, Level},
      {true, 40, 245, 0, Chest},   {true, 600, 127, 0, Chest},  {true, 601, 127, 0, Level},
  };
  Start();
  for (const auto& [offline, level, cell, node, type] : cases) {
    StandAt(level, offline);
    EXPECT_THAT(Tour().CurrentCeilIndex(), FieldsAre(cell, node)) << level;
    EXPECT_THAT(Tour().GetFixedMapData(cell).data.at(node), FieldsAre(type, false, true, level)) << level;
    EXPECT_EQ(Tour().GetFixedMapData(Tour().GroupCount() - 1).data.front().type, None) << level;
    EXPECT_FALSE(Tour().WeekAllLevelsDone()) << level;
  }
}

TEST_F(TourServiceTest, AWinStandsBetweenTwoRewards) {
  // Online progress counts from first level 100, so finishing 107 gives 8, between the rewards at
  // 7 and 19. A win that lands on a reward still names it as the next one, as 106 does with 7.
  // Past the last reward, 195 gives 96 but keeps 91 and 81.
  const struct {
    bool offline;
    int finished, progress, next, previous, rewards;
  } cases[] = {
      {false, 100, 1, 7, 0, 1},    {false, 106, 7, 7, 0, 1},  {false, 107, 8, 19, 7, 2}, {false, 190, 91, 91, 81, 1},
      {false, 195, 96, 91, 81, 1}, {true, 23, 23, 30, 20, 2}, {true, 30, 30, 30, 20, 2}, {true, 7, 7, 10, 0, 2},
  };
  Start();
  for (const auto& [offline, finished, progress, next, previous, rewards] : cases) {
    StandAt(finished + 1, offline);
    EXPECT_THAT(SendCommand<CmdGetTreasureTourWinRwdInfo>(finished),
                FieldsAre(progress, next, previous, SizeIs(rewards)))
        << finished;
  }
}

TEST_F(TourServiceTest, AMedalIsTakenOnceEvenInAStoredRecordThatIsTooShort) {
  // Week 113 has one of its three entries and week 90 has none. Taking medal 0 again must leave
  // the 5, and taking medal 2 must first fill the gap with a 0.
  Store().SetString("TreasureTourMedalCountDict", R"({"113": [5], "90": []})");
  StartInWeek();
  Tour().CollectMedal(0);
  Tour().CollectMedal(2);
  Restart();
  EXPECT_THAT(Tour().MedalCountDict().at(ThisWeek), ElementsAre(5, 0, testing::Gt(5)));
  EXPECT_EQ(Tour().GetMedalCount(90), 0);
}

TEST_F(TourServiceTest, AnOnlineSaveKeepsTheWeeksProgressAndMedals) {
  StartInWeek(30);
  Tour().CurrentLevel().SetValue(50);
  Tour().SetMedalCountDict({{ThisWeek, {1, 0, 0}}, {90, {1, 1, 1}}});
  // The player is 20 levels into the week, 50 against 30, and keeps that distance as 21 against 1.
  // This week's first medal keeps its 1, the second takes the 2 from the save, and week 90, which
  // the save lacks, is dropped.
  Tour().LoadFromOnlineSave(10, ITreasureTourService::Medals{{ThisWeek, {2, 2, 0}}});
  EXPECT_EQ(Tour().FirstLevel().Value(), 1);
  EXPECT_EQ(Tour().CurrentLevel().Value(), 21);
  EXPECT_THAT(Tour().MedalCountDict(), ElementsAre(testing::Pair(ThisWeek, ElementsAre(1, 2, 0))));
}

TEST_F(TourServiceTest, AMedalThatAWeekLacksShowsTheDefaultMedal) {
  Start();
  constexpr std::string_view Index = R"({"pages": ["page.png"], "sprites": {
      "medal_0": {"page": 0, "rect": [0, 0, 4, 4], "size": [4, 4]},
      "medal_2": {"page": 0, "rect": [4, 4, 4, 4], "size": [4, 4]}}})";
  const AssetBundle bundle{.atlas = std::make_shared<SpriteAtlas>(Index, [](const std::string&, SpriteAtlas::PageSize) {
                             return Texture::FromPicture(
                                 {.width = 8, .height = 8, .rgba = std::vector<std::uint8_t>(8 * 8 * 4, 255)});
                           })};
  auto& assets = GetService<ITreasureTourAssetService>();
  // Puts week 90 straight into the cache, so its icons can be asked for although it is not the
  // current week. Its atlas has no medal_1.
  assets.Cache()[90] = std::make_shared<TreasureTourAssets>(bundle);

  const Sprite fallback = assets.DefaultMedalSprite();
  ASSERT_TRUE(fallback);
  EXPECT_EQ(assets.GetMedalIcon(90, 0), bundle.atlas->GetSprite("medal_0"));
  EXPECT_EQ(assets.GetMedalIcon(90, 1), fallback);
  EXPECT_EQ(assets.GetMedalIcon(90, 2), bundle.atlas->GetSprite("medal_2"));
  EXPECT_EQ(assets.GetMedalIcon(91, 0), fallback) << "neither current nor cached";
}

TEST_F(TourServiceTest, ThePackedWeeksAreCompleteAndLastTwentyYears) {
  StartInWeek();
  std::set<std::string> titles;
  for (const char* monday : {"2047-01-07", "2047-01-14", "2047-01-21", "2047-01-28"}) {
    Device().Clock().SetLocalTime(std::string{monday} + "T00:00:00");
    RefreshBundles();
    ASSERT_TRUE(Week()) << monday;
    EXPECT_THAT((std::vector{Week()->front, Week()->btmBg, Week()->homeBtn, Week()->newPopBg}), Each(IsTrue()));
    EXPECT_THAT(Week()->medals, Each(IsTrue()));
    EXPECT_THAT(Week()->stickers, SizeIs(4));
    EXPECT_THAT(Week()->frontPreviews, SizeIs(2));
    // A text that is missing would come back as its own key, so the result must differ from it.
    EXPECT_NE(Week()->GetLocalizedText("tt_desc", LanguageEnum::English), "tt_desc");
    titles.insert(Week()->GetLocalizedText("tt_title", LanguageEnum::English));
  }
  EXPECT_THAT(titles, SizeIs(4));
}

}  // namespace
}  // namespace radever
