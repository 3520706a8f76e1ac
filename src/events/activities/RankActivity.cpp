/*
 * Stores and ranks a player among simulated rivals. Joining creates the rivals; their scores are
 * then recomputed from elapsed minutes and their seeds, not accumulated, so repeated updates
 * agree.
 */
#include "events/activities/RankActivity.h"

#include <cmath>
#include <set>

#include "engine/core/Random.h"
#include "events/activities/CmdRandomNpc.h"
#include "framework/json/JsonSerializer.h"

namespace radever {

std::string RankActivity::Serialize() const { return ToJsonText(*this); }

void RankActivity::Deserialize(std::string_view text) {
  JsonSerializer<>::Read(Json::Parse(text), *this);
  // NaN fails both comparisons, and the upper bound keeps the later casts to int in range.
  const auto isScore = [](float score) { return score >= 0 && score <= 1e9f; };
  if (std::ssize(npcs) > NpcCount() || !isScore(static_cast<float>(playerScore)) ||
      !std::ranges::all_of(npcs, isScore, &Npc::score)) {
    throw JsonError("The ranking cannot be one of this game");
  }
}

void RankActivity::OnJoin() {
  playerScore = 0;
  GenerateNpcs(NpcCount());
}

void RankActivity::OnReset() {
  playerScore = 0;
  Activity::OnReset();
}

void RankActivity::GenerateNpcs(int count) {
  npcs.clear();
  for (int i = 0; i < count; ++i) npcs.push_back(SendCommand<CmdRandomNpc>());
}

void RankActivity::UpdateNpcs(DateTime start, const ScoreFunction& scoreOf) {
  // Capped at the participation's end, after which the scores stand still.
  const TimeSpan elapsed = std::min(DateTime::Now(), DateTime{participateEndTime}) - start;
  if (elapsed <= TimeSpan{}) return;
  // No participation lasts a week; a stored one that claims to must not stall the frame.
  const int minutes = static_cast<int>(std::min(elapsed, TimeSpan::FromDays(7)).TotalMinutes());
  for (int i = 0; i < std::ssize(npcs); ++i) {
    Random random{static_cast<uint64_t>(npcs[i].seed)};
    npcs[i].score = std::ceil(scoreOf(minutes, i, random));
  }
}

int RankActivity::ToNewRank(float score, std::optional<int> lastScore) const {
  // The set merges equal scores, highest first: with the player at 50 and rivals at 80, 80 and 50
  // it holds 80 and 50, so 50 ranks 2.
  std::set<int, std::greater<>> scores{lastScore.value_or(playerScore)};
  for (const Npc& npc : npcs) scores.insert(static_cast<int>(npc.score));
  const auto found = scores.find(static_cast<int>(score));
  return found != scores.end() ? static_cast<int>(std::distance(scores.begin(), found)) + 1 : 0;
}

int RankActivity::GetPlayerIndex(float score) const {
  // Ties do not count, so in a list sorted by score the player comes before equal rivals.
  return static_cast<int>(std::ranges::count_if(npcs, [score](const Npc& npc) { return npc.score > score; }));
}

}  // namespace radever
