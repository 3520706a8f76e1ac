/*
 * Keeps a running total for each pair and tells the views about it in two steps. A paired event
 * adds the total and queues a notice; the clamped event that follows supplies the place and sends
 * the oldest notice. They are matched by order alone, so clamps must arrive in the order of the
 * pairs. A build, an undo or a miss ends the combo and drops the notices still waiting.
 */
#include "board/GameScoreService.h"

#include <algorithm>
#include <limits>

#include "board/model/MoveRules.h"
#include "board/saves/GameSave.h"
#include "engine/core/Random.h"

namespace radever {

void GameScoreService::Start() {
  RegisterEvent(this, &GameScoreService::OnTilesPaired);
  RegisterEvent(this, &GameScoreService::OnBoardBuild);
  RegisterEvent(this, &GameScoreService::OnTilesClamped);
}

void GameScoreService::OnTilesPaired(const TilesPairedEvent& event) {
  const int points = rules::PointsPerCell * event.distance;
  // The old score is capped before the addition, so the sum stops at the largest int instead of
  // overflowing.
  totals.push_back(std::min(Score(), std::numeric_limits<int>::max() - points) + points);
  notices.push_back(
      {.scoreAdd = points, .currentScore = Score(), .currentCombo = ++combo, .breakThrough = event.breakThrough});
}

void GameScoreService::OnTilesClamped(const TilesClampedEvent& event) {
  if (notices.empty()) return;
  UpdateScoreWithAnimEvent notice = notices.front();
  notices.pop_front();
  notice.center = event.center;
  SendEvent(notice);
}

void GameScoreService::OnBoardBuild(const BoardBuildEvent& event) {
  if (event.keepScore) return;
  totals = event.save ? event.save->ScoreData().score : std::vector<int>{};
  AnnounceScoreAndEndCombo();
}

void GameScoreService::OnUndo() {
  if (!totals.empty()) totals.pop_back();
  AnnounceScoreAndEndCombo();
}

void GameScoreService::AnnounceScoreAndEndCombo() {
  SendEvent(UpdateScoreEvent{Score()});
  ClearCombo();
}

void GameScoreService::ClearCombo() {
  combo = 0;
  notices.clear();
  SendEvent(UpdateComboEvent{combo});
}

// For 2 pairs the lowest is 480 and the highest 240 + 280 = 520, so a score of 500 lies halfway up
// the scale. The lower end is drawn at random, so one score can give slightly different ratings.
float GameScoreService::GetScorePercentage(int totalPairs) const {
  const int lowest = GetMinScore(totalPairs);
  if (Score() == lowest) return -1;
  const float above = static_cast<float>(Score()) - static_cast<float>(lowest);
  // A single pair has a scale of no length.
  const auto scale = static_cast<float>(std::max(GetMaxScore(totalPairs) - lowest, 1));
  return Lerp(Random::Shared().Range(0.75f, 0.8f), 0.9999f, Clamp01(above / scale));
}

// Grows up to a combo of 10, which gives 600, and stays there.
int GameScoreService::GetScore(int combo) { return 200 + 40 * std::min(combo, 10); }

int GameScoreService::GetMinScore(int pairs) { return GetScore(1) * pairs; }

int GameScoreService::GetMaxScore(int pairs) {
  int score = 0;
  for (int pair = 1; pair <= pairs; ++pair) score += GetScore(pair);
  return score;
}

}  // namespace radever
