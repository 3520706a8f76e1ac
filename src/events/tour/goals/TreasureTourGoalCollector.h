#pragma once

#include <vector>

#include "board/BoardEvents.h"
#include "board/hud/ScoreBoard.h"
#include "events/tour/ITreasureTourGamePlayService.h"

namespace radever {

class TreasureTourCollectGoal;

/// The head-up display of a tour level. It counts each pair toward the level's goal, and takes it back on an undo.
class TreasureTourGoalCollector final : public ScoreBoard {
 public:
  /// The id of the comets that carry a pair to its goal. A result screen waits for them.
  static constexpr const char* FlightId = "treasure_tour";

  Text* txtScoreGoal = nullptr;
  Node* goScoreMode = nullptr;
  Node* collectGoalRoot = nullptr;
  Template collectGoalTemplate;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void OnGameStart(const GameStartEvent& event);
  void OnTilesPaired(const TilesPairedEvent& event);
  void OnTilesClamped(const TilesClampedEvent& event);
  void OnUndo(const UndoTilesEvent& event);
  void OnUpdateScore(const UpdateScoreEvent& event) { SetScore(event.currentScore); }
  void OnUpdateCombo(const UpdateComboEvent& event) { SetCombo(event.currentCombo); }
  void OnUpdateScoreWithAnim(const UpdateScoreWithAnimEvent& event);

  bool IsCollecting() const;
  void CountPair(int face);
  void TakePairBack(int face);
  void AddCollected(int face, int tiles);
  void NoteScore();
  void Fly(Vec3 from, TreasureTourCollectGoal& goal);
  void OnArrival(TreasureTourCollectGoal& goal);

  ServiceRef<ITreasureTourGamePlayService> gamePlay{this};
  std::vector<TreasureTourCollectGoal*> collectGoals;
  /// By face, the pairs made on this board after their goal was met: undoing one must not lower the goal. It is stored,
  /// as a resumed game can still undo them.
  BindableProperty<OrderedMap<int, int>> sparePairs;
};

Draft TreasureTourGoalCollectorLayout();

}  // namespace radever
