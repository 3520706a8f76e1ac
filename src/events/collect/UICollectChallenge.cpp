/*
 * Shows a challenge's ranking as a scrolling list with the player's row repeated below it.
 * SetActivity must run first, as it supplies the activity and the rows that the cells, the help
 * button and the jump to the player read. The list then asks for its cells by index, and Fill
 * dresses both these and the pinned row. OnAnimationOut lets go of the activity and the rows
 * again.
 */
#include "events/collect/UICollectChallenge.h"

#include "board/commands/StartCommands.h"
#include "engine/toolkit/Button.h"
#include "engine/toolkit/Text.h"
#include "events/collect/CollectChallengeActivity.h"
#include "events/collect/CollectPopUps.h"
#include "events/collect/CollectWidgets.h"
#include "events/collect/DetailedRewards.h"
#include "player/localization/ILocalizationService.h"

namespace radever {

class UIMain;

void UICollectChallenge::OnCreate() {
  AbstractUIPanel::OnCreate();
  playerBottom->GetNode().Require<Button>().onClick.Add(this, &UICollectChallenge::JumpToPlayer);
  // The activity is read at the press, since it isn't known yet when the panel is created.
  btnHelp->onClick.Add(this, [this] { UICollectChallengeHelp::Show(*activity); });
  btnBack->onClick.Add(this, &UICollectChallenge::OnESCClick);
  btnPlay->onClick.Add(this, &UICollectChallenge::OnPlayClick);
  scrollList->SetDelegate(this);
}

void UICollectChallenge::SetActivity(CollectChallengeActivity& shown) {
  activity = &shown;
  countdown->Follow(activity);
  txtTitle->SetText(GetService<ILocalizationService>().Get(CollectTitleKey(shown.GetScoreType())));

  shown.UpdateNpcs();
  // The rows have to be there before the reload, which asks for their number and contents.
  datas = SendCommand<CmdCollectChallengeRankListWithPlayer>({shown, shown.playerScore});
  scrollList->ReloadData();
  Fill(*playerBottom, datas[PlayerIndexOf(datas)]);
}

IInfiniteScrollerCellView* UICollectChallenge::GetCellView(InfiniteScroller& scroller, int dataIndex, int) {
  auto* item = scroller.GetCellView<ActivityRankItem>(itemTemplate);
  // With 100 rows in reverse, cell 0 shows the row at index 99, the last place.
  Fill(*item, datas[Mirrored(dataIndex)]);
  return item;
}

void UICollectChallenge::Fill(ActivityRankItem& item, const ItemData& row) const {
  item.Init(row, activity->GetScoreType());
  // A reused cell may still show the chest of a paid place, so the icon is hidden explicitly.
  if (row.rank > CollectChallengeActivity::LowestPaidRank) return item.HideDetailedIcon();
  item.ShowDetailedIcon(chestSprites.OfRank(row.rank), activity->GetRwds(row.rank));
}

Task<> UICollectChallenge::OnAnimationIn() {
  constexpr int slidingRows = 10;
  const Sequence entrance{*this};
  // Only the panel within the row moves, so the scroller's own placing of the cell isn't
  // disturbed. It is put aside at once and waits there for its turn.
  const auto slideIn = [&](const ActivityRankItem& item, int turn) {
    item.Panel().SetLocalPosition(Vec2{1280, 0});
    entrance.Insert(turn * 0.05f, tween::LocalMoveX(item.Panel(), 0, 0.3f).SetEase(Ease::OutBack, 1));
  };
  for (int i = 0; i < slidingRows; ++i) {
    // Indexes without a cell in sight give null and are passed over.
    if (auto* item = dynamic_cast<ActivityRankItem*>(scrollList->GetCellViewAtDataIndex(i))) slideIn(*item, i);
  }
  // The pinned row follows the list's: with 8 active cells it starts at 0.4 s and arrives at 0.7
  // s.
  slideIn(*playerBottom, scrollList->ActiveCellCount());
  co_await entrance.SetId(*this);
}

Task<> UICollectChallenge::OnAnimationOut() {
  // The entrance carries this panel as its id, so it is ended here before its rows are cleared
  // away.
  tween::Kill(*this, true);
  scrollList->ClearAll();
  detailedRewards->SetActive(false);
  countdown->Follow(nullptr);
  datas.clear();
  activity = nullptr;
  co_return;
}

void UICollectChallenge::JumpToPlayer() {
  // Further presses are ignored while the list is still moving.
  if (scrollList->IsTweening()) return;
  scrollList->JumpToDataIndex(Mirrored(PlayerIndexOf(datas)),
                              {.cellOffset = -1, .tweenType = TweenType::linear, .tweenTime = 0.5f});
}

void UICollectChallenge::OnPlayClick() { SendCommand<CmdMainNormalPlay>(); }

void UICollectChallenge::OnESCClick() { UI().ShowThenClosePrev<UIMain>(); }

}  // namespace radever
