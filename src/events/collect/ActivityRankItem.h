#pragma once

#include <array>

#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "events/collect/CmdCollectChallengeRankListWithPlayer.h"
#include "player/rewards/IReward.h"
#include "ui/scroller/InfiniteScrollerCellView.h"

namespace radever {

class Button;
class DetailedRewardsTrigger;
class Image;
class Text;

/// One row of a ranking. The player's row follows the profile's name and avatar.
class ActivityRankItem final : public InfiniteScrollerCellView {
 public:
  /// With the gap to its neighbours.
  static constexpr float Height = 148;

  void Init(const ItemData& row, int scoreType);
  void UpdateRank(int rank);
  /// Counts the score up.
  Tween DoScore(int scoreFrom, int scoreTo, float duration);
  void ShowDetailedIcon(Sprite icon, Rewards rwds);
  void HideDetailedIcon();

  /// All that is seen of the row. Animations move this, since the list places the row itself.
  Node& Panel() const;
  Node& ScoreTransform() const;

  Image* imgBg = nullptr;
  Image* imgIcon = nullptr;
  Image* imgScore = nullptr;
  Text* txtRank = nullptr;
  Text* txtName = nullptr;
  Text* txtScore = nullptr;
  /// A row of the rank-up animation has neither of these two.
  Button* btnIcon = nullptr;
  DetailedRewardsTrigger* detailedIcon = nullptr;
  /// A rival's and the player's: without a medal, then with that of the first, second and third place.
  std::array<Sprite, 8> bgSprites;
  /// A row of the rank-up animation wears no medal.
  bool rankUpItem = false;
  bool changeTextColor = true;

 private:
  void OnCreate() override;
  void Redraw();

  ItemData data;
};

/// Where the player stands in a ranking.
int PlayerIndexOf(const std::vector<ItemData>& rows);

Draft RankItemLayout();
Draft RankUpItemLayout();

}  // namespace radever
