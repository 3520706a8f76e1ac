/*
 * Builds a ranking out of a profile row and one row for each rival, sorts them, and numbers them
 * in order.
 */
#include "events/collect/CmdCollectChallengeRankListWithPlayer.h"

#include <tuple>

#include "events/activities/RankActivity.h"
#include "player/profile/IProfileService.h"

namespace radever {

std::vector<ItemData> CmdCollectChallengeRankListWithPlayer::Execute(RankListRequest request) {
  auto& profile = GetService<IProfileService>();
  std::vector<ItemData> rows{
      {.name = profile.Name().Value(), .score = request.score, .avatar = profile.Avatar().Value(), .isPlayer = true}};
  for (const Npc& npc : request.activity.npcs) {
    rows.push_back({.name = npc.name, .score = static_cast<int>(npc.score), .avatar = npc.avatar});
  }
  std::ranges::sort(
      rows, {}, [](const ItemData& row) { return std::tuple{-row.score, !row.isPlayer, std::string_view{row.name}}; });

  int rank = 0;
  // Equal scores share a rank and the next lower score takes the next number: 90, 90, 70 are
  // ranked 1, 1, 2.
  for (size_t i = 0; i < rows.size(); ++i) rows[i].rank = i > 0 && rows[i].score == rows[i - 1].score ? rank : ++rank;
  return rows;
}

}  // namespace radever
