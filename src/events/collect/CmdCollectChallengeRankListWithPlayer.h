#pragma once

#include <string>
#include <vector>

#include "framework/locator/Command.h"

namespace radever {

class RankActivity;

/// One row of a ranking.
struct ItemData {
  int rank = 0;
  std::string name;
  int score = 0;
  int avatar = 0;
  bool isPlayer = false;
};

struct RankListRequest {
  const RankActivity& activity;
  /// Stands in for the player's stored score.
  int score;
};

/// The rivals and the player by rank; among equals the player comes first, then the names in order.
class CmdCollectChallengeRankListWithPlayer final : public AbstractCommand<RankListRequest, std::vector<ItemData>> {
  std::vector<ItemData> Execute(RankListRequest request) override;
};

}  // namespace radever
