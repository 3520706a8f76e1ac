/*
 * Checks how collected tiles reach the goal counts of a tour level, the icon that shows them and
 * the combo effect. The fixture starts a level from the map, then puts in its own goals and board,
 * so that the counts are known in advance. The tests touch pairs of face 1 and compare the goal
 * map with the display.
 */
#include "board/Boards.h"
#include "board/IBoardDataService.h"
#include "board/commands/AidCommands.h"
#include "board/commands/StartCommands.h"
#include "board/saves/IGameSaveService.h"
#include "engine/scene/Scene.h"
#include "events/tour/TourTest.h"
#include "events/tour/goals/TreasureTourCollectGoal.h"
#include "events/tour/goals/TreasureTourGoalCollector.h"
#include "support/TouchPlayer.h"

namespace radever {
namespace {

/// A collect level that wants three tiles of face 1, on a board that has three pairs of it.
class TourGoalsTest : public TourTest {
 protected:
  TourGoalsTest() {
    StartInWeek();
    PlayFromMap();
    Goals() = {{1, {0, 3}}, {2, {0, 2}}};
    GetService<ITreasureTourGamePlayService>().SaveGoalMap();

    auto save = std::make_shared<TreasureTourGameSave>();
    save->gameMode = GameMode::Collect;
    save->board = Draw({"AACCDD", "EEAAFF", "GGBBAA"});
    SendCommand<CmdStartSave>(save);
  }

  OrderedMap<int, GoalProgress>& Goals() const { return GetService<ITreasureTourGamePlayService>().CollectGoalMap(); }
  static TreasureTourCollectGoal& Icon() { return *Scene::Current().Root().GetInChildren<TreasureTourCollectGoal>(); }

  // Needs a valid move between tiles of face 1 for each pair asked for. The board holds six such
  // tiles, so three pairs are the limit.
  void PairOnes(int count) {
    const auto& boardData = GetService<IBoardDataService>();
    const auto isOne = [&](const radever::Move& move) { return boardData.TryGetTile(move.from).typeId == 1; };
    while (count-- > 0) TouchPlayer{*this}.Play(radever::Move{*std::ranges::find_if(boardData.ValidMoves(), isOne)});
  }

  void Undo() {
    Seconds(1);
    SendCommand<CmdUndo>();
  }
};

TEST_F(TourGoalsTest, TheIconCountsWhenThePairArrivesAndChecksAnOddTarget) {
  PairOnes(1);
  EXPECT_EQ(Goals().at(1).first, 2);
  EXPECT_EQ(Icon().Current(), 0);
  Seconds(2);
  EXPECT_EQ(Icon().Current(), 2);
  EXPECT_FALSE(Icon().goCheck->IsActive());

  // The first pair left 2 of 3. This one makes 4, which passes the target without equalling it,
  // and the check must still appear.
  PairOnes(1);
  Seconds(2);
  EXPECT_TRUE(Icon().goCheck->IsActive());
}

// Three pairs count 6 although 3 are wanted. The count is not cut off at the target, so the undos
// lead back through 4 and 2 to 0.
TEST_F(TourGoalsTest, AnUndoTakesBackOnlyWhatItsPairAddedEvenAfterARestart) {
  PairOnes(3);
  Restart();
  PlayFromMap();
  for (const int collected : {4, 2, 0}) {
    Undo();
    EXPECT_EQ(Goals().at(1).first, collected);
    EXPECT_EQ(Icon().Current(), collected);
  }
}

TEST_F(TourGoalsTest, QuickPairsLightTheComboOfTheGoalDisplay) {
  const auto& display = *Scene::Current().Root().GetInChildren<TreasureTourGoalCollector>();
  PairOnes(2);
  EXPECT_FALSE(display.goComboParticles->IsActive());
  PairOnes(1);
  EXPECT_TRUE(display.goComboParticles->IsActive());
}

}  // namespace
}  // namespace radever
