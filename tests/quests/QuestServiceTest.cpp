/*
 * Checks the quest service below its screens: when quests are drawn, which events they count, and
 * what is stored. Tests store quests, start the game and then send board and win events directly,
 * so no level has to be played. Progress is limited by the target of the current phase, and many
 * expected numbers follow from that limit. The same rule protects earlier phases from an undo.
 */
#include <set>

#include "board/BoardEvents.h"
#include "board/IBoardDataService.h"
#include "board/commands/StartCommands.h"
#include "board/view/Board.h"
#include "events/tour/ITreasureTourService.h"
#include "quests/DailyQuestTest.h"

namespace radever {
namespace {

using enum QuestType;
using testing::ElementsAre;

class QuestServiceTest : public DailyQuestTest {
 protected:
  void StartWith(const std::vector<QuestData>& quests, int phase = 0) {
    StoreTodaysQuests(quests, phase);
    Start();
    // The view would look for the tiles of these made-up pairs.
    Board::Find()->GetNode().DestroyNow();
    Frames();
    // False means that the stored quests were taken as today's. Otherwise a fresh draw would have
    // replaced them.
    ASSERT_FALSE(Service().RefreshAll());
  }

  std::set<QuestType> Kinds() const {
    std::set<QuestType> kinds;
    for (const Quest& quest : Service().Quests()) kinds.insert(quest->questType);
    return kinds;
  }

  // Drawing is random, so one draw proves little. Forty draws make it very unlikely that a
  // possible tour quest is missed.
  bool EverDrawsTourQuest() const {
    for (int draw = 0; draw < 40; ++draw) {
      Service().LoadQuests(/*newDay=*/true);
      if (Kinds().contains(TreasureLevels)) return true;
    }
    return false;
  }

  void Pair(int face, int times = 1) const {
    for (int i = 0; i < times; ++i) SendEvent(TilesPairedEvent{.tile1 = {1, face}, .tile2 = {2, face}});
  }

  void Undo(int pairedFace, int pushedFace, UndoType type = UndoType::Default) const {
    const TileData first{1, pairedFace}, second{2, pairedFace};
    // The event carries the three tiles taken back, the last pushed one among them, and separately
    // the two that had formed a pair. Only the pair should matter to the quest.
    SendEvent(UndoTilesEvent{{second, first, {3, pushedFace}}, {first, second}, type});
  }
};

TEST_F(QuestServiceTest, EachDateHasItsOwnThreeQuestsFromTheTenthLevelOn) {
  StoreFinishedLevels(9);
  Start();
  EXPECT_FALSE(Service().RefreshAll());
  // Before the tenth level not even the date is kept, so the first draw can still happen on that
  // same day.
  EXPECT_FALSE(Store().HasKey("DailyQuestsLastLoginDate"));

  FinishLevels(10);
  EXPECT_TRUE(Service().RefreshAll());
  const auto kinds = Kinds();
  EXPECT_EQ(kinds.size(), 3u);
  // A phase other than 0 shows that the restart keeps it and the next date resets it.
  Service().Phase().SetValue(2);

  Restart();
  EXPECT_FALSE(Service().RefreshAll());
  EXPECT_EQ(Kinds(), kinds);
  EXPECT_EQ(Service().Phase().Value(), 2);

  SetDay(1);
  EXPECT_TRUE(Service().RefreshAll());
  EXPECT_EQ(Service().Phase().Value(), 0);
}

TEST_F(QuestServiceTest, QuestsCountTheirOwnEventsUpToThePhasesTarget) {
  StartWith(
      {Stored(TargetRadever), Stored(UseProp), Stored(DailyChallenge), Stored(TreasureLevels), Stored(NormalLevels)});
  // Neither a Hard win nor a pair of another face belongs to any of the five quests.
  Win(GameMode::Hard);
  Pair(Face + 1);
  EXPECT_THAT(Progress(), ElementsAre(0, 0, 0, 0, 0));

  Pair(Face, 9);
  SendEvent(UsePropQuestData{});
  Win(GameMode::Daily, 2);
  Win(GameMode::Collect);
  Win(GameMode::Score);
  Win(GameMode::Normal, 3);
  // The first phase stops nine pairs at 4 and two Daily wins at 1. Collect and Score each add one
  // to TreasureLevels, and the three Normal wins are below their limit.
  EXPECT_THAT(Progress(), ElementsAre(4, 1, 1, 2, 3));

  // The second phase has a higher target, so the next pair moves the quest from 4 to 5.
  Service().Phase().SetValue(1);
  Pair(Face);
  EXPECT_THAT(Store().GetString("DailyQuests", ""),
              testing::StartsWith(R"([{"id":0,"progress":5,"phaseCompleted":false,"typeId":33},{"id":1,)"));
}

TEST_F(QuestServiceTest, AQuestThatWasLoadedAnewOrRemovedStopsCounting) {
  StartWith({Stored(NormalLevels), Stored(TargetRadever)});
  // Held on to after the service has let go of it, to see whether it still reacts to events.
  const Quest replaced = Service().Quests()[0];
  Service().LoadQuests(/*newDay=*/false);
  const Quest removed = Service().Quests()[1];
  Service().RemoveQuest(*removed);

  Win(GameMode::Normal);
  Pair(Face);
  // One quest remains and has counted one win. A replaced quest that was still listening would
  // show up in the sum below.
  EXPECT_THAT(Progress(), ElementsAre(1));
  EXPECT_EQ(replaced->Progress() + removed->Progress(), 0);
}

TEST_F(QuestServiceTest, UndoTakesBackOnlyAPairOfTheFaceThatIsNotYetSafe) {
  StartWith({Stored(TargetRadever, 5)}, 1);
  // The pair is of another face; only the pushed tile has the quest's face, and that is not
  // enough.
  Undo(Face + 1, /*pushedFace=*/Face);
  Undo(Face, Face, UndoType::MultiCancel);
  EXPECT_THAT(Progress(), ElementsAre(5));

  // The first undo takes 5 down to 4, the target of the first phase, and the second changes
  // nothing.
  Undo(Face, 1);
  Undo(Face, 1);
  EXPECT_THAT(Progress(), ElementsAre(4)) << "what the first phase was paid for stays";

  // Two pairs raise 4 to 6, which meets the target of the second phase, so the undo after them is
  // ignored.
  Pair(Face, 2);
  Undo(Face, 1);
  EXPECT_THAT(Progress(), ElementsAre(6)) << "a target once met stays met";
}

TEST_F(QuestServiceTest, AFinishedQuestIsAnnouncedOnce) {
  StartWith({Stored(UseProp, 1), Stored(NormalLevels, 5), Stored(TargetRadever, 3)});
  // UseProp with 1 and NormalLevels with 5 have met their targets; TargetRadever with 3 is one
  // short.
  EXPECT_EQ(Service().GetCanPopQuests().size(), 2u);
  Service().RefreshAll();
  EXPECT_TRUE(Service().GetCanPopQuests().empty());

  // The new phase asks for 6 Normal levels, so a quest that was finished at 5 can finish and be
  // announced again.
  Service().Phase().SetValue(1);
  Service().RefreshPhaseCompleted();
  Win(GameMode::Normal);
  EXPECT_THAT(Service().GetCanPopQuests(), ElementsAre(Service().Quests()[1]));
}

TEST_F(QuestServiceTest, UnreadableQuestsAreDrawnAnew) {
  StartWith({Stored(UseProp)});
  // Covers empty text, null, broken JSON, a number in place of a list, an id of 5 and a typeId of
  // 400. In each case three different quests must come out.
  for (const char* stored : {"", "null", "[{", "7", R"([{"id":5}])", R"([{"id":0,"typeId":400}])"}) {
    Store().SetString("DailyQuests", stored);
    Service().RefreshAll();
    EXPECT_EQ(Kinds().size(), 3u) << stored;
  }
}

TEST_F(QuestServiceTest, TheTourQuestNeedsAnOpenTourWithEightLevelsLeft) {
  Start();
  EXPECT_FALSE(EverDrawsTourQuest());

  FinishLevels(30);
  auto& tour = GetService<ITreasureTourService>();
  tour.OfflineMode().SetValue(false);
  // One past the last level of the tour, so end - 8 leaves eight levels and end - 7 leaves seven.
  const int end = tour.FirstLevel().Value() + tour.TotalNodeCount();
  tour.CurrentLevel().SetValue(end - 8);
  EXPECT_TRUE(EverDrawsTourQuest());
  tour.CurrentLevel().SetValue(end - 7);
  EXPECT_FALSE(EverDrawsTourQuest());
  // The tour still stands at end - 7: in offline mode the number of levels left no longer matters.
  tour.OfflineMode().SetValue(true);
  EXPECT_TRUE(EverDrawsTourQuest());
}

TEST_F(QuestServiceTest, EveryNewBoardHasAPairOfTheFace) {
  StartWith({Stored(TargetRadever)});
  for (int level = 11; level <= 16; ++level) {
    SendCommand<CmdStartNormalLevel>({.level = level});
    const auto faces = GetService<IBoardDataService>().GetBoardTypeUIdMap();
    // The map has one entry for each face on the board, so a count of 1 means that the face is
    // there.
    EXPECT_EQ(std::ranges::count(faces, Face, &FaceTiles::typeId), 1) << level;
  }
}

TEST_F(QuestServiceTest, TheTimerCountsDownToMidnight) {
  Start();
  std::vector<int> hoursLeft;
  Service().RegisterTimer([&](TimeSpan left) { hoursLeft.push_back(left.Hours()); });
  // The callback runs at once on registration, before a second has passed.
  EXPECT_THAT(hoursLeft, ElementsAre(15));
  Seconds(1.5);
  // The start lies at fifteen hours before midnight, so a second later only fourteen full hours
  // are left.
  EXPECT_EQ(hoursLeft.back(), 14);
  // The callback refers to a local vector, so the game has to stop before that goes out of scope.
  Stop();
}

}  // namespace
}  // namespace radever
