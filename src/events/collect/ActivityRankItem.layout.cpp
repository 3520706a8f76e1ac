#include "events/collect/ActivityRankItem.h"

#include <fmt/format.h>

#include "engine/assets/Catalogue.h"
#include "engine/toolkit/Button.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/RectMask.h"
#include "engine/toolkit/Text.h"
#include "events/collect/DetailedRewards.h"
#include "ui/kit/Kit.h"

namespace radever {
namespace {

/// The row's shadow lies below its face, whose middle is this far above that of the row.
constexpr float Raised = 4;
constexpr float AvatarSize = 108;

struct Columns {
  float avatar;   ///< Its centre, from the left.
  float nameEnd;  ///< These two are from the right.
  float itemIcon;
};

Draft Root() { return Draft{"RankItem"}.Size(960, ActivityRankItem::Height); }

Draft Avatar() { return kit::Picture({}, Vec2{AvatarSize}); }

Draft Panel(ActivityRankItem& item, const Draft& avatar, const Columns& columns) {
  for (size_t i = 0; i < item.bgSprites.size(); ++i) {
    item.bgSprites[i] = LoadSprite(fmt::format("rank_row_{}_{}", i % 2 ? "player" : "rival", i / 2));
  }

  const Draft rank = kit::DynamicLabel({.size = 50, .width = 84}).Bind(item.txtRank);
  // A player's name may be long, and is cut at the end of its column.
  const Draft name = Draft{"Name"}.With<RectMask>().Child(
      kit::DynamicLabel({.size = 40, .align = kit::Align::Left, .wrap = false}).Stretch().Bind(item.txtName));
  const Draft score = kit::DynamicLabel({.size = 46, .width = columns.itemIcon - 78}).Bind(item.txtScore);
  return kit::Plate("rank_row_rival_0", {})
      .Stretch()
      .Bind(item.imgBg)
      .Children({
          rank.Anchored(Anchor::Left).At(80, Raised + 2),
          avatar.Bind(item.imgIcon).Anchored(Anchor::Left).At(columns.avatar, Raised),
          name.Stretch({columns.avatar + AvatarSize / 2 + 18, 14, columns.nameEnd, 14 + 2 * Raised}),
          kit::Plate("rounded", {columns.itemIcon - 30, 68}, Color::Hex(0x3A1A00, 0.1f))
              .Pin(Anchor::Right, -30, Raised),
          kit::Picture({}).Scaled(0.9f).Anchored(Anchor::Right).At(-columns.itemIcon, Raised).Bind(item.imgScore),
          score.Pin(Anchor::Right, -38, Raised + 1),
      });
}

}  // namespace

Draft RankItemLayout() {
  const Draft root = Root();
  auto& item = root.Add<ActivityRankItem>();
  const Draft avatar = kit::Pressable("btnIcon", Avatar()).Bind(item.btnIcon);
  const Draft chest = DetailedRewardsTriggerLayout().Anchored(Anchor::Right).At(-290, Raised).Bind(item.detailedIcon);
  return root.Child(Panel(item, avatar, {.avatar = 204, .nameEnd = 352, .itemIcon = 176}).Child(chest));
}

Draft RankUpItemLayout() {
  const Draft root = Root();
  auto& item = root.Add<ActivityRankItem>();
  item.rankUpItem = true;
  // The gathered items appear to the right of the item icon, and need the room.
  return root.Child(Panel(item, Avatar(), {.avatar = 190, .nameEnd = 284, .itemIcon = 236}));
}

}  // namespace radever
