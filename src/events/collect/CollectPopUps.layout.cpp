/*
 * Builds the three challenge pop-ups from kit parts and binds those parts to the panels' fields.
 * The panels' OnCreate and setters use these fields without null checks, so a part that is removed
 * here must go from there as well. The dialog brings its own title, which is therefore looked up
 * by name instead of being built.
 */
#include "events/collect/CollectPopUps.h"

#include "engine/toolkit/Button.h"
#include "engine/toolkit/Text.h"
#include "events/collect/CollectWidgets.h"
#include "player/rewards/ChestAnim.h"
#include "ui/kit/Kit.h"

namespace radever {
namespace {

Draft GoldenTile() {
  // One size serves both tile and item, so the two still match when it is changed.
  constexpr float size = 150;
  return kit::Picture("Assets/Radever/Textures/Tile/common/tile_golden.png", Vec2{size}).Child(CollectItemLayout(size));
}

// A fan takes 236 by 220 whatever is in it, so its pictures can be moved without shifting the
// arrows.
Draft Fanned(const std::vector<Draft>& pictures) { return Draft{"Fan"}.Size(236, 220).Children(pictures); }

Draft Arrow() { return kit::Picture("icon_right", {48, 48}); }

/// Pair the items, climb the ranking, win a chest.
Draft RulesPicture() {
  // Three fans of 236 and two arrows of 48 take 804 of the card's width, as the row adds no
  // spacing.
  return kit::Card(280).Child(
      kit::Row({.spacing = 0}, {
                                   Fanned({GoldenTile().Rotated(10).At(-36, 24), GoldenTile().Rotated(-8).At(38, -24)}),
                                   Arrow(),
                                   Fanned({kit::Picture("rank_2").At(-62, -30), kit::Picture("rank_3").At(62, -30),
                                           kit::Picture("rank_1").Scaled(1.3f).At(0, 18)}),
                                   Arrow(),
                                   Fanned({kit::Picture("chest_gold_open", {216, 216})}),
                               }));
}

}  // namespace

Draft CollectChallengeEntryLayout() {
  auto [root, panel, body] = kit::Dialog<UICollectChallengeEntry>({.spacing = 26});
  panel.txtTitle = kit::Part<Text>(root, "txtTitle");
  const Draft help = kit::Disc("btnHelp", {.icon = "icon_help", .size = 112}).Bind(panel.btnHelp);
  body.Children({
      kit::Plate("rank_night", {kit::ContentWidth, 470})
          .Children({
              CollectDecoLayout().At(0, 10),
              help.Anchored(Anchor::TopLeft).At(78, -78),
              CountdownLayout(ActivityCountdown::AtEnd::Zero).Anchored(Anchor::Bottom).Bind(panel.countdown),
          }),
      kit::Gap(16),
      kit::Paragraph({}).Bind(panel.txtDesc),
      kit::Button("btnStart", {.text = "start"}).Bind(panel.btnStart),
  });
  return root;
}

Draft CollectChallengeHelpLayout() {
  auto [root, panel, body] = kit::Dialog<UICollectChallengeHelp>({});
  panel.txtTitle = kit::Part<Text>(root, "txtTitle");
  // The ok button goes into the base panel's moreBtnBacks, so the help panel needs no click
  // handler of its own.
  body.Children({
      RulesPicture(),
      kit::Paragraph({}).Bind(panel.txtDesc),
      kit::Button("btnOk", {.text = "ok"}).Bind(panel.moreBtnBacks),
  });
  return root;
}

Draft CollectChallengeEndLayout() {
  // The dialog is not closable, which leaves it to CollectPrize to close the pop-up after paying.
  auto [root, panel, body] = kit::Dialog<UICollectChallengeEnd>({.closable = false});
  panel.txtTitle = kit::Part<Text>(root, "txtTitle");
  // Both sets must be in place before the panel's Init, which picks one chest from each by rank.
  panel.closeSprites = PrizeChests{"closed"};
  panel.openSprites = PrizeChests{"open"};
  body.Children({
      kit::Plate("rank_night", {kit::ContentWidth, 470})
          .Children({
              kit::Rays(520),
              NormalChestLayout(360).Bind(panel.chestAnim),
          }),
      kit::Paragraph({}).Bind(panel.txtDesc),
      kit::Button("btnCollect", {.text = "collect", .tone = Tone::Gold}).Bind(panel.btnCollect),
  });
  return root;
}

}  // namespace radever
