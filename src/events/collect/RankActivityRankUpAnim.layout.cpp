/*
 * Builds the nodes of the rank climb and binds them to the fields of the component on the root.
 * The two lists share one size and one place in the frame, so a row's position in the hidden list
 * is a valid goal for the copy that climbs over the visible one.
 */
#include "events/collect/RankActivityRankUpAnim.h"

#include "engine/toolkit/Button.h"
#include "engine/toolkit/CanvasGroup.h"
#include "engine/toolkit/RectMask.h"
#include "engine/toolkit/Text.h"
#include "events/collect/CollectWidgets.h"
#include "events/collect/FlyItemsAnim.h"
#include "ui/kit/Kit.h"

namespace radever {
namespace {

constexpr float RowHeight = ActivityRankItem::Height;
/// Narrow enough for the lifted row to stay on the screen.
constexpr Vec2 ListSize{880, 6 * RowHeight};

Draft List(std::string name, float alpha) {
  // Neither list takes touches at first, so the player can't scroll during the climb. The padding
  // leaves one row's height free at either end.
  return Draft{std::move(name)}
      .Size(ListSize)
      .With<RectMask>()
      .With<CanvasGroup>({.alpha = alpha, .blocksRaycasts = false})
      .With<InfiniteScroller>({.padding = {0, RowHeight, 0, RowHeight}});
}

}  // namespace

Draft RankUpAnimLayout() {
  const Draft root = Draft{"RankUpAnim"}.Stretch();
  auto& anim = root.Add<RankActivityRankUpAnim>();
  const Draft table =
      kit::Plate("board_frame", ListSize + Vec2{60, 48})
          .At(0, -120)
          .Children({
              List("scrollerAnim", 1).Bind(anim.scrollerAnim),
              List("scrollerReal", 0).Bind(anim.scrollerReal),
              CountdownLayout(ActivityCountdown::AtEnd::Zero).Anchored(Anchor::Top).Bind(anim.countdown),
          });
  // The flying items come last, and their component sets the order of their canvas itself.
  return root.Children({
      kit::Dimmer(Color::Clear()),
      CollectDecoLayout(0.95f).At(0, 520),
      kit::Ribbon({}).At(0, 760).Bind(anim.txtTitle),
      table,
      kit::Button("btnClose", {.text = "continue"}).At(0, -720).Bind(anim.btnClose),
      FlyItemsLayout().Bind(anim.flyItemsAnim),
  });
}

}  // namespace radever
