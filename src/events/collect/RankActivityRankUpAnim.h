#pragma once

#include "events/collect/ActivityRankItem.h"
#include "ui/scroller/InfiniteScroller.h"

namespace radever {

class ActivityCountdown;
class CollectChallengeActivity;
class FlyItemsAnim;
class IAudioService;

/// Feeds a list with the rows of a ranking.
class RankScrollerDelegate final : public IInfiniteScrollerDelegate {
 public:
  int GetNumberOfCells(InfiniteScroller&) override { return static_cast<int>(datas.size()); }
  float GetCellViewSize(InfiniteScroller&, int) override { return itemTemplate.Size().y; }
  IInfiniteScrollerCellView* GetCellView(InfiniteScroller& scroller, int dataIndex, int cellIndex) override;

  std::vector<ItemData> datas;
  int scoreType = 0;
  CellTemplate itemTemplate = RankUpItemLayout;
};

/// Shows what a won level did for the player's rank: the items fly into the player's row, which lifts out of the list
/// and climbs to its new place. It changes no score, and serves for one showing.
class RankActivityRankUpAnim final : public GameComponent {
 public:
  /// A prepared one over `parent`, if the game just won has raised the player's score; otherwise null.
  static RankActivityRankUpAnim* CreateIfEarned(const GameComponent& parent);

  /// The activity's score already includes `scoreDelta`.
  void Init(CollectChallengeActivity& activity, int scoreDelta);
  /// Lasts until the player closes it, which they may do at any moment.
  Task<> Play();
  void OnCloseClick();

  Text* txtTitle = nullptr;
  ActivityCountdown* countdown = nullptr;
  /// The ranking before the win, in which the row climbs, and the one after it, which takes over at the end.
  InfiniteScroller* scrollerAnim = nullptr;
  InfiniteScroller* scrollerReal = nullptr;
  Button* btnClose = nullptr;
  FlyItemsAnim* flyItemsAnim = nullptr;

 private:
  void OnCreate() override;

  // The stages, in order.
  Tween ShowCloseButton();
  Tween GatherItems();
  Tween Lift();
  Tween Climb();
  Tween Settle();
  Tween Rest();

  void CopyPlayerRow();
  void UpdateItemPanelsLocalPositionWhileMove();

  IAudioService& audio = GetService<IAudioService>();
  RankScrollerDelegate before, after;
  int playerFrom = 0, playerTo = 0;
  int orderInLayer = 0;
  ActivityRankItem* playerRankItemCopy = nullptr;
  Tween stage;
  bool closed = false;
};

/// Covers its parent.
Draft RankUpAnimLayout();

}  // namespace radever
