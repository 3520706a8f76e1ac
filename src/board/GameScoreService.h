#pragma once

#include <deque>
#include <vector>

#include "board/BoardEvents.h"
#include "board/IGameScoreService.h"

namespace radever {

/// Scores each pair by the distance it spans. The combo counts the pairs since the last miss and earns nothing.
class GameScoreService : public AbstractService, public IGameScoreService {
 public:
  void Start() override;

  int Score() const override { return totals.empty() ? 0 : totals.back(); }
  int Combo() const { return combo; }
  ScoreData GetScoreData() const override { return {totals}; }
  void ClearCombo() override;
  float GetScorePercentage(int totalPairs) const override;
  void OnUndo() override;

  // The scale on which a score is rated: from a game without a combo to one that is a single combo.
  static int GetScore(int combo);
  static int GetMinScore(int pairs);
  static int GetMaxScore(int pairs);

 private:
  void OnTilesPaired(const TilesPairedEvent& event);
  void OnTilesClamped(const TilesClampedEvent& event);
  void OnBoardBuild(const BoardBuildEvent& event);
  void AnnounceScoreAndEndCombo();

  std::vector<int> totals;  ///< The score after each pair, oldest first.
  int combo = 0;
  std::deque<UpdateScoreWithAnimEvent> notices;  ///< Of pairs whose place on the screen is not known yet.
};

}  // namespace radever
