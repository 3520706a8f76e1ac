#pragma once

#include "events/collect/ActivityRankItem.h"
#include "events/collect/PrizeChests.h"
#include "ui/panels/AbstractUIPanel.h"
#include "ui/scroller/InfiniteScroller.h"

namespace radever {

class ActivityCountdown;
class CollectChallengeActivity;
class DetailedRewards;

/// The ranking of a challenge, with the player's own row pinned below it. It takes the main menu's place.
class UICollectChallenge final : public AbstractUIPanel, public IInfiniteScrollerDelegate {
 public:
  /// Call it from the show's `onInit`.
  void SetActivity(CollectChallengeActivity& shown);
  void OnESCClick() override;

  Button* btnHelp = nullptr;
  Button* btnBack = nullptr;
  Button* btnPlay = nullptr;
  Text* txtTitle = nullptr;
  ActivityCountdown* countdown = nullptr;
  InfiniteScroller* scrollList = nullptr;
  ActivityRankItem* playerBottom = nullptr;
  DetailedRewards* detailedRewards = nullptr;
  CellTemplate itemTemplate;
  PrizeChests chestSprites;
  /// Lists the last place first.
  bool reverse = false;

 private:
  void OnCreate() override;
  Task<> OnAnimationIn() override;
  Task<> OnAnimationOut() override;

  int GetNumberOfCells(InfiniteScroller&) override { return static_cast<int>(datas.size()); }
  float GetCellViewSize(InfiniteScroller&, int) override { return itemTemplate.Size().y; }
  IInfiniteScrollerCellView* GetCellView(InfiniteScroller& scroller, int dataIndex, int cellIndex) override;

  /// From a place in the ranking to one in the list, and back.
  int Mirrored(int index) const { return reverse ? static_cast<int>(datas.size()) - 1 - index : index; }
  void Fill(ActivityRankItem& item, const ItemData& row) const;
  void JumpToPlayer();
  void OnPlayClick();

  CollectChallengeActivity* activity = nullptr;
  std::vector<ItemData> datas;
};

}  // namespace radever
