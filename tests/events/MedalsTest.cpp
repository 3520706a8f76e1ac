/*
 * Opens the medal panel and checks its two pages, one for the months of the Daily challenge and
 * one for the weeks of the treasure tour, as well as the menu button that leads there. Medals are
 * given through the services first, because the pages are filled from them. The fixture starts the
 * game on a fixed day, and Open returns the live panel so that tests can measure its nodes.
 */
#include "board/levels/INormalLevelService.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/ScrollRect.h"
#include "engine/toolkit/Text.h"
#include "events/DailyTest.h"
#include "events/medals/MedalPages.h"
#include "events/medals/UIMedals.h"
#include "events/tour/ITreasureTourAssetService.h"
#include "events/tour/ITreasureTourService.h"
#include "screens/guide/IGuideService.h"
#include "screens/menu/UIMain.h"
#include "ui/panels/IUIService.h"

namespace radever {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Not;

class MedalsTest : public DailyTest {
 protected:
  void SetUp() override { StartOn({2026, 3, 20}); }

  UIMedals& Open(int page) {
    UIMedals::Open(page);
    AwaitPanel("UIMedals");
    // Lets the page lay itself out, so that positions and cells can be read right after Open.
    Frames();
    return *GetService<IUIService>().GetUI<UIMedals>();
  }
};

TEST_F(MedalsTest, MonthsStandThreeToARowUnderTheirYearsNewestFirst) {
  // Earned out of order on purpose, so the sorting has to come from the page.
  for (const auto [year, month] : {std::pair{2024, 7}, {2025, 11}, {2025, 2}, {2025, 12}, {2025, 5}}) {
    EarnMedal(year, month);
  }
  // One day short of January's 31 and without its chest, so 2026 must not get a heading.
  Win({2026, 1, 1}, 30);
  const Node& page = *Open(UIMedals::DailyChallengePage).pageDailyChallenge->medalContainer;
  // Going to the other page and back must not list the medals twice.
  Tap("btnTreasureTour");
  Tap("btnDailyChallenge");

  std::vector<std::tuple<std::string, float, float>> shown;
  for (const Node& item : page.Children()) {
    shown.emplace_back(item.GetInChildren<Text>()->GetText(), item.AnchoredPosition().x, item.AnchoredPosition().y);
  }
  // Years run from new to old, but months within a year from February to December. Columns are
  // 321.5 apart and rows 421; December is the fourth of its year and starts a second row. A first
  // row stands 223 below its heading: 85 to 308, and 1029 to 1252.
  EXPECT_THAT(shown,
              ElementsAre(FieldsAre("2025", 0, -85), FieldsAre("February", -321.5, -308), FieldsAre("May", 0, -308),
                          FieldsAre("November", 321.5, -308), FieldsAre("December", -321.5, -729),
                          FieldsAre("2024", 0, -1029), FieldsAre("July", -321.5, -1252)));
  // The last row at 1252 plus 300, the same distance as from December's row to the next heading.
  EXPECT_EQ(page.Size().y, 1552);
  EXPECT_THAT(Texts(), Not(Contains("No medals yet")));
}

TEST_F(MedalsTest, TheLiningOfEachPageScrollsWithItsListAtHalfThePace) {
  // Each page gets one medal, so that both have a list to scroll.
  EarnMedal(2025, 2);
  GetService<ITreasureTourService>().SetMedalCountDict({{12, {1, 0, 0}}});
  UIMedals& panel = Open(UIMedals::DailyChallengePage);
  for (const auto& [tab, page] : {std::pair{"btnDailyChallenge", &panel.pageDailyChallenge->GetNode()},
                                  {"btnTreasureTour", &panel.pageTreasureTour->GetNode()}}) {
    Tap(tab);
    Node& content = *page->GetInChildren<ScrollRect>()->content;
    Image& lining = page->Find("medal_lining")->Require<Image>();
    // Scrolling by 146 moves the texture by 0.05 of its height, so one whole tile passes in 2920
    // of scrolling.
    content.SetAnchoredPosition({0, 146});
    Frames();
    EXPECT_NEAR(lining.GetMaterial().GetVector("_MainTex").y, -0.05f, 1e-4f) << tab;
  }
}

TEST_F(MedalsTest, ListsOnlyTheWeeksWithAMedalAndLetsGoOfTheirArtOnLeaving) {
  auto& tour = GetService<ITreasureTourService>();
  // A week is on record but its three entries are 0, which counts as no medal.
  tour.SetMedalCountDict({{13, {0, 0, 0}}});
  Open(UIMedals::TreasureTourPage);
  EXPECT_THAT(Texts(), Contains("No medals yet"));
  Back();

  // An entry other than 0 is the time of a medal in ticks. Weeks 12 and 15 have one each and week
  // 13 has none, so two cells are expected.
  tour.SetMedalCountDict({{12, {1, 0, 0}}, {15, {0, DateTime{2024, 4, 17}.Ticks(), 0}}, {13, {0, 0, 0}}});
  // A reference to the service's own cache, so the check at the end sees what the panel has
  // released.
  auto& cache = GetService<ITreasureTourAssetService>().Cache();
  cache[12] = std::make_shared<TreasureTourAssets>();
  EXPECT_EQ(Open(UIMedals::TreasureTourPage).pageTreasureTour->infiniteScroller->NumberOfCells(), 2);
  EXPECT_THAT(Texts(), Not(Contains("No medals yet")));
  // Screen y grows upwards. The upper button is the one that opens week 15's date, so the newer
  // week stands first.
  EXPECT_GT(AreaOf("btnMedal1").Center().y, AreaOf("btnMedal0").Center().y);
  Tap("btnMedal1");
  AwaitPanel("UIRwd");
  EXPECT_THAT(Texts(), Contains("2024-04-17"));
  Tap("btnBack");
  AwaitPanel("UIMedals");
  Back();
  Frames(2);
  EXPECT_TRUE(cache.empty());
}

TEST_F(MedalsTest, TheMenuButtonNeedsTheTutorialAndMoreThanTenLevels) {
  auto& ui = GetService<IUIService>();
  ui.PreloadUI<UIMain>();
  Frames(2);
  const Node& button = *ui.GetUI<UIMain>()->GetNode().Find("BtnMainMedal");
  // Both conditions are needed, and ten levels are not yet enough. No frame runs between setting
  // the values and the check, so the button has to follow them at once.
  for (const auto [tutorialDone, levels, shown] : {std::tuple{false, 11, false}, {true, 11, true}, {true, 10, false}}) {
    GetService<INormalLevelService>().FinishedTotalLevel().SetValue(levels);
    GetService<IGuideService>().GuideFirstRunDone().SetValue(tutorialDone);
    EXPECT_EQ(button.IsActive(), shown) << tutorialDone << ", " << levels;
  }
}

}  // namespace
}  // namespace radever
