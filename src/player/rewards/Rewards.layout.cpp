/*
 * Builds the node trees for rewards, gifts, chests and the progress bar of the result screens.
 * Each function makes a root of fixed or given size, adds the component that drives it, and binds
 * that component's pointers to the child pictures and labels. The components rely on these
 * bindings, so a child that is replaced must be bound again. A Draft acts as a handle: adding
 * children to a root changes that same root.
 */
#include <fmt/core.h>

#include "engine/assets/Catalogue.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "player/particles/ParticleTemplates.h"
#include "player/rewards/ChestAnim.h"
#include "player/rewards/RewardViews.h"
#include "player/rewards/WinChestBar.h"
#include "ui/kit/Labels.h"
#include "ui/kit/Pictures.h"

namespace radever {

namespace {

constexpr Vec2 MedalSize{364, 429};

/// A gift box in two parts; the suffix chooses their size.
Draft GiftBox(const Draft& root, NormalGiftAnim& gift, std::string_view suffix = {}) {
  // The lid comes after the box so that it is drawn over it, and it alone is bound, because the
  // animation moves it separately.
  return root.Children({
      kit::Picture(fmt::format("gift_lacquer_box{}", suffix)).Named("Box"),
      kit::Picture(fmt::format("gift_lacquer_lid{}", suffix)).Named("Lid").Bind(gift.rtTop),
  });
}

}  // namespace

Draft RwdItemLayout(RwdItemStyle style) {
  const float side = style.size;
  const Draft root = Draft{"RwdItem"}.Size(side, side);
  auto& item = root.Add<RwdItem>();
  if (style.shine) root.Child(ShineParticles(side * 2.2f));
  // The label shrinks with the item but not below the smallest readable size: a side of 300 gives
  // 72, while small items get MinTextSize.
  const kit::LabelOptions count{
      .style = kit::Style::Title, .size = std::max(side * 0.24f, kit::MinTextSize), .width = side};
  return root.Children({
      kit::Picture({}, Vec2{side * 0.86f}).At(0, side * 0.04f).Bind(item.imgIcon),
      kit::DynamicLabel(count).At(side * 0.24f, side * -0.36f).Bind(item.txtCount),
  });
}

Draft RwdDailyChallengeMedalLayout() {
  const Draft root = Draft{"RwdDailyChallengeMedal"}.Size(MedalSize);
  auto& medal = root.Add<RwdDailyChallengeMedal>();
  return root.Children({ShineParticles(900).At(0, 30), kit::Picture({}, MedalSize).Bind(medal.img)});
}

Draft RwdTreasureTourMedalLayout() {
  const Draft root = Draft{"RwdTreasureTourMedal"}.Size(MedalSize);
  auto& medal = root.Add<RwdTreasureTourMedal>();
  // The enlargement sits on a node of its own because the medal's Init and its animations set the
  // scale of the picture itself, which would overwrite the 1.3.
  return root.Child(Draft{"Zoom"}.Scaled(1.3f).Child(kit::Picture({}, MedalSize).Bind(medal.img)));
}

Draft NormalChestLayout(float size) {
  const Draft root = Draft{"NormalChest"}.Size(size, size);
  auto& chest = root.Add<NormalChestAnim>();
  chest.closedSprite = LoadSprite("chest_lacquer_closed");
  chest.openSprite = LoadSprite("chest_lacquer_open");
  // The picture starts out with the same sprite as closedSprite, so the chest looks shut before
  // its animation is touched.
  return root.Child(kit::Picture("chest_lacquer_closed", Vec2{size}).Bind(chest.img));
}

Draft NormalGiftLayout() {
  const Draft root = Draft{"NormalGift"}.Size(140, 140);
  return GiftBox(root, root.Add<NormalGiftAnim>());
}

Draft GiftChestLayout() {
  const Draft root = Draft{"GiftChest"}.Size(225, 225);
  return GiftBox(root, root.Add<GiftChestAnim>(), "_large");
}

Draft DailyChallengeGiftLayout() {
  const Draft root = Draft{"DailyChallengeGift"}.Size(140, 140);
  auto& gift = root.Add<DailyChallengeGiftAnim>();
  GiftBox(root, gift);
  // The parts are looked up by the names that GiftBox gave them, so GiftBox has to run first and
  // those names must stay as they are.
  gift.imgTop = kit::Part<Image>(root, "Lid");
  gift.imgBottom = kit::Part<Image>(root, "Box");
  // Lids and boxes are listed in the same order, bronze, silver, gold, and must stay so for the
  // two parts to match.
  gift.topSprites = {LoadSprite("gift_bronze_lid"), LoadSprite("gift_silver_lid"), LoadSprite("gift_gold_lid")};
  gift.bottomSprites = {LoadSprite("gift_bronze_box"), LoadSprite("gift_silver_box"), LoadSprite("gift_gold_box")};
  return root;
}

Draft MedalChestLayout() {
  const Draft root = Draft{"MedalChest"}.Size(160, 190);
  auto& medal = root.Add<MedalChestAnim>();
  // Scaled by 0.56, the 280 by 330 picture comes to about 157 by 185, close to the root's size.
  return root.Child(kit::Picture({}, {280, 330}).Scaled(0.56f).At(0, -18).Bind(medal.img));
}

Draft ChestUILayout(float size) {
  const Draft root = Draft{"Chest"}.Size(size, size);
  auto& chest = root.Add<ChestUI>();
  // Both pictures lie on the same spot, and only the closed one starts active.
  return root.Children({
      kit::Picture("chest_lacquer_closed", Vec2{size}).Bind(chest.goClose),
      kit::Picture("chest_lacquer_open", Vec2{size}).Inactive().Bind(chest.goOpen),
  });
}

Draft WinChestBarLayout(const std::vector<Draft>& chests) {
  const Draft root = Draft{"WinChestBar"}.Size(860, 260);
  auto& chestBar = root.Add<WinChestBar>();
  // The track must be labelled, since txtProgress is fetched from it below. Centred at -50 and 700
  // wide, it runs from -400 to 300, so a chest centred at 330 covers its right end.
  const Draft track = kit::BarTrack({.width = 700, .height = 60, .tone = Tone::Gold, .labelled = true}).At(-50, 30);
  chestBar.bar = kit::Part(track, "bar");
  chestBar.txtProgress = kit::Part<Text>(track, "txtProgress");
  return root.Children({
      track,
      kit::DynamicLabel({.style = kit::Style::Outlined, .size = 42, .width = 860}).At(0, -92).Bind(chestBar.txtDesc),
      Draft{"Chests"}.At(330, 48).Children(chests),
  });
}

}  // namespace radever
