/*
 * Plays the player's climb through a ranking with two lists, one drawn up with the score before
 * the win and one with the score after it. CreateIfEarned decides whether there is anything to
 * show, and Init fills both lists and notes the player's index in each. Play then awaits the
 * stages one by one. GatherItems puts a copy of the player's row above the lists, and the later
 * stages move that copy while the first list scrolls beneath it. At the end the second list
 * replaces both. A press on the close button ends the current stage and with it Play.
 */
#include "events/collect/RankActivityRankUpAnim.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/toolkit/Button.h"
#include "engine/toolkit/Canvas.h"
#include "engine/toolkit/CanvasGroup.h"
#include "engine/toolkit/Layout.h"
#include "engine/toolkit/Text.h"
#include "events/collect/CollectChallengeActivity.h"
#include "events/collect/CollectWidgets.h"
#include "events/collect/FlyItemsAnim.h"
#include "events/collect/ICollectChallengeService.h"
#include "player/audio/IAudioService.h"
#include "player/localization/ILocalizationService.h"
#include "ui/panels/AbstractUIPanel.h"
#include "ui/panels/IUIService.h"

namespace radever {
namespace {

constexpr float LongestClimb = 49;

// The list must hold a cell for the index just now, as it has none for rows out of sight.
ActivityRankItem& RowAt(const InfiniteScroller& list, int index) {
  return Ref<IInfiniteScrollerCellView> {
    list.GetCellViewAtDataIndex(index)
  } -> SceneObject().Require<ActivityRankItem>();
}

// The two halves put the middle of the row at the middle of the list. Without seconds it jumps
// there at once.
void CentreOn(InfiniteScroller& list, int index, float seconds = 0) {
  list.JumpToDataIndex(index, {.scrollerOffset = 0.5f,
                               .cellOffset = 0.5f,
                               .tweenType = seconds > 0 ? TweenType::easeInOutSine : TweenType::immediate,
                               .tweenTime = seconds,
                               .forceCalculateRange = true});
}

/// The share of the time after which an in-out sine has covered that share of the way.
float TimeToCover(float way) { return 1 - std::acos(2 * way - 1) / std::numbers::pi_v<float>; }

}  // namespace

IInfiniteScrollerCellView* RankScrollerDelegate::GetCellView(InfiniteScroller& scroller, int dataIndex, int) {
  auto* item = scroller.GetCellView<ActivityRankItem>(itemTemplate);
  // A reused cell may still carry the shift or the zero scale that the animation gave its panel.
  item->Panel().SetLocalPosition(Vec2{});
  item->Panel().SetScale(1);
  item->Init(datas[dataIndex], scoreType);
  return item;
}

RankActivityRankUpAnim* RankActivityRankUpAnim::CreateIfEarned(const GameComponent& parent) {
  auto& challenge = parent.GetService<ICollectChallengeService>();
  const int gathered = challenge.InGameCollectChallengeItemCount();
  // While the challenge is locked, the current activity isn't even looked up.
  auto* activity = challenge.Unlocked() ? challenge.TryGetCurrentCollectChallengeActivity() : nullptr;
  if (!activity || !activity->IsParticipating(DateTime::Now()) || gathered <= 0) return nullptr;
  auto& anim = Instantiate<RankActivityRankUpAnim>(RankUpAnimLayout(), &parent.GetNode());
  anim.Init(*activity, gathered);
  return &anim;
}

void RankActivityRankUpAnim::OnCreate() {
  // Init reloads both lists, so their delegates have to be in place by then.
  scrollerAnim->SetDelegate(&before);
  scrollerReal->SetDelegate(&after);
  btnClose->onClick.Add(this, &RankActivityRankUpAnim::OnCloseClick);
}

void RankActivityRankUpAnim::Init(CollectChallengeActivity& activity, int scoreDelta) {
  txtTitle->SetText(GetService<ILocalizationService>().Get(CollectTitleKey(activity.GetScoreType())));
  countdown->Follow(&activity);
  btnClose->GetNode().SetScale(0);
  // The layers above the panel are shared out from here: sparkles below +1, the lifted row at +2
  // and the flying items at +3, so that the items pass over the row.
  orderInLayer = GetService<IUIService>().CurrentUIPanel()->OrderInLayer();
  flyItemsAnim->Init(orderInLayer + 3);

  // Done once, before both fills, so that the two rankings start from the same state of the
  // activity.
  activity.UpdateNpcs();
  const auto fill = [&](InfiniteScroller& list, RankScrollerDelegate& rows, int score) {
    rows.scoreType = activity.GetScoreType();
    rows.datas = SendCommand<CmdCollectChallengeRankListWithPlayer>({activity, score});
    const int playerIndex = PlayerIndexOf(rows.datas);
    list.ReloadData();
    CentreOn(list, playerIndex);
    return playerIndex;
  };
  // With a score of 120 and a delta of 5, the first list ranks the player at 115 and the second at
  // 120.
  playerFrom = fill(*scrollerAnim, before, activity.playerScore - scoreDelta);
  playerTo = fill(*scrollerReal, after, activity.playerScore);
  audio.PlaySfx(AudioKey::rank_show);
}

Task<> RankActivityRankUpAnim::Play() {
  using Self = RankActivityRankUpAnim;
  // The order matters: GatherItems makes the row copy that Lift, Climb and Settle work on.
  static constexpr std::array stages{&Self::ShowCloseButton, &Self::GatherItems, &Self::Lift,
                                     &Self::Climb,           &Self::Settle,      &Self::Rest};
  for (const auto begin : stages) {
    // The running tween is kept so that OnCloseClick can kill it and so end the wait below.
    stage = (this->*begin)();
    co_await stage;
    if (closed) co_return;
  }

  std::exchange(playerRankItemCopy, nullptr)->GetNode().Destroy();
  scrollerAnim->SetActive(false);
  // The second list was transparent and deaf to touches until now. It shows the player's row where
  // the copy has just been, so the change isn't seen.
  auto& cgScrollerReal = scrollerReal->GetNode().Require<CanvasGroup>();
  cgScrollerReal.SetAlpha(1);
  cgScrollerReal.SetBlocksRaycasts(true);
  // From here only the close button leads on, so no lock may stand in its way.
  GetService<IUIService>().SetLockInput(false);
  co_await WaitUntil([this] { return closed; });
}

void RankActivityRankUpAnim::OnCloseClick() {
  // Set before the kill, since Play may go on as soon as the tween ends and would otherwise begin
  // the next stage.
  closed = true;
  stage.Kill();
}

Tween RankActivityRankUpAnim::ShowCloseButton() {
  return tween::Scale(btnClose->GetNode(), 1, 0.3f).SetEase(Ease::OutBack);
}

void RankActivityRankUpAnim::CopyPlayerRow() {
  const ActivityRankItem& row = RowAt(*scrollerAnim, playerFrom);
  const Draft copy = before.itemTemplate.GetLayout()().With<Canvas>({.order = orderInLayer + 2});
  // The copy hangs on the list's parent, outside its mask, so it can grow and travel without being
  // clipped.
  playerRankItemCopy =
      &Instantiate<ActivityRankItem>(copy.Size(row.GetNode().Size()), scrollerAnim->GetNode().Parent());
  playerRankItemCopy->Init(before.datas[playerFrom], before.scoreType);
  copy->SetPosition(row.GetNode().Position());
  // Scaled to nothing and not removed, the row keeps its place in the list as a gap.
  row.Panel().SetScale(0);
}

Tween RankActivityRankUpAnim::GatherItems() {
  // The copy has to exist first, because the items land on its score.
  CopyPlayerRow();
  const int gathered = after.datas[playerTo].score - before.datas[playerFrom].score;
  return flyItemsAnim->Play(playerRankItemCopy->ScoreTransform().Position(), gathered);
}

Tween RankActivityRankUpAnim::Lift() {
  audio.PlaySfx(AudioKey::rank_scale_up);
  return tween::Scale(playerRankItemCopy->GetNode(), 1.2f, 0.3f);
}

Tween RankActivityRankUpAnim::Climb() {
  const int passed = playerFrom - playerTo;
  // With no place gained there is nothing to climb, and Play goes straight on to Settle.
  if (passed == 0) return {};
  // One second plus up to four more: 7 places take about 1.6 s, and 49 or more take 5 s.
  const float duration = 1 + 4 * Clamp01(passed / LongestClimb);
  CentreOn(*scrollerAnim, playerTo, duration);

  const Sequence climb{*this};
  // The goal is the player's row in the second list, which Init has already centred, while the
  // first list scrolls for the same time.
  climb
      .Append(tween::Move(playerRankItemCopy->GetNode(), RowAt(*scrollerReal, playerTo).GetNode().Position(), duration))
      .Join(playerRankItemCopy->DoScore(before.datas[playerFrom].score, after.datas[playerTo].score, duration));
  for (int i = 0; i < passed; ++i) {
    // One sound as the scroll passes the middle of each overtaken row. With two rows these are at
    // 1/4 and 3/4 of the way, which the easing reaches after 1/3 and 2/3 of the time.
    climb.InsertCallback(duration * TimeToCover((i + 0.5f) / passed), [this] { audio.PlaySfx(AudioKey::rank_scroll); });
  }
  return climb.OnUpdate([this] { UpdateItemPanelsLocalPositionWhileMove(); });
}

Tween RankActivityRankUpAnim::Settle() {
  // Once more after the climb, so that no row is left short of its final place.
  UpdateItemPanelsLocalPositionWhileMove();
  audio.PlaySfx(AudioKey::rank_scale_down);
  audio.PlaySfx(AudioKey::bling);
  // The climb changed only the score on the copy. Its new rank appears here, 0.2 s into the
  // shrinking.
  return Sequence{*this}
      .Append(tween::Scale(playerRankItemCopy->GetNode(), 1, 0.3f).SetEase(Ease::InOutBack, 2))
      .InsertCallback(0.2f, [this] {
        playerRankItemCopy->Init(after.datas[playerTo], after.scoreType);
        QueueEdgeSparkles(*this, RowAt(*scrollerReal, playerTo).Panel(), 1000, orderInLayer + 1);
      });
}

Tween RankActivityRankUpAnim::Rest() { return Sequence{*this}.AppendInterval(0.5f); }

/// Each row that the player overtakes slides down into the place that is left behind.
void RankActivityRankUpAnim::UpdateItemPanelsLocalPositionWhileMove() {
  // Rows that have just come into sight are not in their places before this.
  layout::Flush();
  // Measured in the container's space, like the rows' own positions, so the two heights can be
  // compared while the list scrolls.
  const float climberY = scrollerAnim->Container().WorldToLocal(playerRankItemCopy->GetNode().Position()).y;
  for (int index = playerTo; index <= playerFrom; ++index) {
    if (!scrollerAnim->GetCellViewAtDataIndex(index)) continue;
    const ActivityRankItem& row = RowAt(*scrollerAnim, index);
    // A row a full height or more above the climber stays put, and one level with it or below is
    // moved a whole row down. Were the height 100, a row 40 above the climber would be 60 down.
    const float lead = std::clamp(row.GetNode().LocalPosition().y - climberY, 0.f, ActivityRankItem::Height);
    row.Panel().SetLocalPosition(Vec2{0, lead - ActivityRankItem::Height});
  }
}

}  // namespace radever
