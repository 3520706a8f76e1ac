/*
 * Builds the collect challenge's screen as a tree of drafts and fills in the panel's pointers on
 * the way, through Bind. The screen comes first, because the other parts need its panel to bind
 * to. The header and footer heights fix the board between them, and the pieces above and below are
 * placed by the same two numbers.
 */
#include "events/collect/UICollectChallenge.h"

#include "engine/toolkit/Button.h"
#include "engine/toolkit/RectMask.h"
#include "engine/toolkit/Text.h"
#include "events/collect/CollectWidgets.h"
#include "events/collect/DetailedRewards.h"
#include "ui/kit/Kit.h"

namespace radever {
namespace {

// Used twice: as the board's top inset and as the countdown's offset, so that the countdown stays
// on the board's upper edge when this changes.
constexpr float HeaderHeight = 520;
// The play button stands at half of this, 108, in the middle of the strip under the board.
constexpr float FooterHeight = 216;

/// The list and the player's row on felt, which takes all the height between the header and the play button.
Draft Table(UICollectChallenge& panel) {
  // The list ends at this height and the rail lies on it. The player's row sits 4 above the
  // bottom, which leaves 22 - 4 = 18 between it and the list.
  constexpr float pinnedHeight = ActivityRankItem::Height + 22;
  const Draft list = Draft{"List"}.With<RectMask>().With<InfiniteScroller>(
      {.padding = {0, 28, 0, 6}, .interruptTweeningOnDrag = true});
  const Draft player = kit::Pressable("playerBottom", RankItemLayout(), {.springs = false});
  const Draft felt =
      Draft{"Felt"}
          .Stretch({26, 22, 26, 26})
          .With<RectMask>()
          .Children({
              list.Stretch({4, 0, 4, pinnedHeight}).Bind(panel.scrollList),
              kit::Plate("rank_rail", {}).Anchors({0, 0}, {1, 0}).Size(0, 12).At(0, pinnedHeight),
              player.Anchored(Anchor::Bottom).At(0, ActivityRankItem::Height / 2 + 4).Bind(panel.playerBottom),
          });
  return kit::Plate("board_frame", {}).Stretch({0, HeaderHeight, 0, FooterHeight}).Child(felt);
}

}  // namespace

Draft CollectChallengeLayout() {
  auto [root, panel, body] = kit::Screen<UICollectChallenge>({.background = "bg_4"});
  // The function itself is handed over, not a built row. It is the one that makes the pinned row
  // in Table, so both look alike.
  panel.itemTemplate = RankItemLayout;
  panel.chestSprites = PrizeChests{"icon"};
  body.Children({
      CollectDecoLayout(0.95f).Anchored(Anchor::Top).At(0, -350),
      kit::Ribbon({}, 720).Anchored(Anchor::Top).At(0, -116).Bind(panel.txtTitle),
      kit::Disc("btnBack", {.icon = "icon_back"}).Anchored(Anchor::TopLeft).At(98, -102).Bind(panel.btnBack),
      kit::Disc("btnHelp", {.icon = "icon_help"}).Anchored(Anchor::TopRight).At(-98, -102).Bind(panel.btnHelp),
      Draft{"Middle"}.Anchors(Anchor::Bottom, Anchor::Top).Size(1020, 0).Child(Table(panel)),
      CountdownLayout(ActivityCountdown::AtEnd::Finished)
          .Anchored(Anchor::Top)
          .At(0, -HeaderHeight)
          .Bind(panel.countdown),
      kit::Button("btnPlay", {.text = "play"}).Anchored(Anchor::Bottom).At(0, FooterHeight / 2).Bind(panel.btnPlay),
      DetailedRewardsLayout().Bind(panel.detailedRewards),
  });
  return root;
}

}  // namespace radever
