/*
 * Checks the displays around the board: praise, combo digits, the level or date label, the grid
 * lines and the tint of goal tiles. Most tests feed score or start events straight to an open game
 * screen and inspect the nodes that result, so no moves have to be played. The last test needs no
 * game and checks the path of a point that runs around a rectangle.
 */
#include "board/hud/Combo.h"
#include "board/hud/DefaultContainer.h"
#include "board/view/GamePanelLines.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "events/daily/IDailyChallengeService.h"
#include "events/tour/ITreasureTourGamePlayService.h"
#include "events/tour/ITreasureTourService.h"
#include "play/BoardScreenTest.h"
#include "player/localization/ILocalizationService.h"
#include "player/messages/PairPopUps.h"

namespace radever {

namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class HeadUpDisplayTest : public BoardScreenTest {
 protected:
  // The small board has four columns and two rows, which the grid line test relies on.
  HeadUpDisplayTest() { Open(Draw({"YYZZ", "A..A"})); }

  Node& Screen() const { return UI().GetUI<UIGame>()->GetNode(); }
};

TEST_F(HeadUpDisplayTest, EachPraiseComesOnceAGame) {
  // Earlier praises may still be on screen, so a new one is recognised by the count growing during
  // the event, not by one being present.
  const auto praises = [this](int points, bool breakThrough = false) {
    const size_t before = Screen().GetAllInChildren<PopPraise>().size();
    SendEvent(UpdateScoreWithAnimEvent{.scoreAdd = points, .breakThrough = breakThrough});
    return Screen().GetAllInChildren<PopPraise>().size() > before;
  };
  EXPECT_FALSE(praises(100));
  EXPECT_TRUE(praises(200, true));
  EXPECT_FALSE(praises(100, true)) << "a second break-through is judged by its points";
  EXPECT_TRUE(praises(200)) << "the break-through did not use up its tier";
  // 300 points fall into the tier that 200 has already used, so nothing appears; 900 reaches a
  // tier not yet shown.
  EXPECT_FALSE(praises(300));
  EXPECT_TRUE(praises(900));

  // A new game makes the praises available again and its difficulty raises the bar: at difficulty
  // 2, 500 points earn none and 600 do. The break-through praise is renewed as well.
  SendEvent(GameStartEvent{.difficulty = 2});
  EXPECT_FALSE(praises(500));
  EXPECT_TRUE(praises(600));
  EXPECT_TRUE(praises(100, true));
}

TEST_F(HeadUpDisplayTest, ALongComboShowsItsDigitsAndAFlourishAtEveryFifthFromTen) {
  const auto& display = *Screen().GetInChildren<DefaultContainer>();
  // 5 is a multiple of five but below ten, and 101 is above ten but no multiple, so neither gets
  // the flourish. Going from 101 to 25 also shows that a surplus digit is removed.
  for (const auto& [combo, digits, flourish] :
       {std::tuple{5, 1, false}, {10, 2, true}, {101, 3, false}, {25, 2, true}}) {
    SCOPED_TRACE(combo);
    // Particles of the previous flourish would otherwise still be alive and be counted for this
    // combo.
    display.comboScreenEffect->Clear();
    SendEvent(UpdateScoreWithAnimEvent{.currentCombo = combo});
    Frames(3);
    EXPECT_EQ(display.comboNum->root->ChildCount(), digits);
    EXPECT_EQ(display.comboScreenEffect->particleSystems.at(0)->ParticleCount() > 0, flourish);
    EXPECT_TRUE(display.goComboParticles->IsActive());
  }
}

TEST_F(HeadUpDisplayTest, TheLevelAndTheGridAreThoseOfTheGameJustStarted) {
  const Node& lines = Board::Find()->table->GetInChildren<GamePanelLines>()->GetNode();
  // Lines are drawn between cells only: four columns need three and two rows need one.
  EXPECT_EQ(lines.ChildCount(), 3 + 1);

  SendCommand<CmdStartTreasureTour>({.level = 2});
  EXPECT_THAT(Texts(), Not(Contains("Lv.3-Easy")));

  SendCommand<CmdStartDailyChallenge>({.date = DateTime(2026, 2, 3)});
  Frames(2);
  EXPECT_THAT(Texts(), IsSupersetOf({"02/03", "0"}));
  EXPECT_EQ(lines.ChildCount(), Model().Columns() - 1 + Model().Rows() - 1);

  // The calendar may show another day meanwhile; the game on the board keeps its own.
  GetService<IDailyChallengeService>().CurrentDate().SetValue(DateTime(2026, 2, 9));
  auto& localization = GetService<ILocalizationService>();
  // Changing the language makes the label write itself anew, which is the moment it could wrongly
  // pick up the calendar's 9 February.
  localization.Language().SetValue(LanguageEnum::German);
  EXPECT_THAT(Texts(), IsSupersetOf({localization.Get("date"), std::string{"02/03"}}));
}

TEST_F(HeadUpDisplayTest, TilesAreTintedWhileTheirGoalIsOpen) {
  SendCommand<CmdStartTreasureTour>({.level = 1});
  Seconds(2);
  const auto tinted = [] {
    return std::ranges::count(Board::Find()->root->GetAllInChildren<Tile>(), ITreasureTourService::CollectModeColor(),
                              [](const Tile* view) { return view->srBack->GetColor(); });
  };
  auto& goals = GetService<ITreasureTourGamePlayService>().CollectGoalMap();
  ASSERT_EQ(goals.size(), 2u);
  EXPECT_EQ(tinted(), 8);

  GoalProgress& progress = goals.begin()->second;
  // Making the two numbers equal completes the goal. The map is written directly here, so the
  // event has to be sent by hand for the tiles to update; four of the eight lose their tint.
  progress.first = progress.second;
  SendEvent(UpdateColorEvent{});
  EXPECT_EQ(tinted(), 4);
}

TEST(RectangleMovement, RunsClockwiseFromTheTopLeftCorner) {
  // A rectangle 4 wide and 2 high around the origin, run at 2 units a second, takes 6 seconds a
  // lap. At 5.5 seconds the point has gone 11 units: 4 along the top, 2 down, 4 back and 1 up,
  // which is (-2, 0). At 7 seconds it is 2 units into the second lap.
  const RectangleMovement movement{4, 2, 2};
  const std::pair<double, Vec2> cases[]{{0, {-2, 1}}, {2, {2, 1}},    {2.5, {2, 0}},
                                        {4, {0, -1}}, {5.5, {-2, 0}}, {7, {0, 1}}};
  for (const auto& [time, point] : cases) {
    const RectangleMovement::Pose pose = movement.GetPositionAndAngle(time);
    EXPECT_EQ(Vec2(pose.x, pose.y), point) << time;
  }
  EXPECT_NEAR(movement.GetPositionAndAngle(4).angle, -180, 0.001);
}

}  // namespace

}  // namespace radever
