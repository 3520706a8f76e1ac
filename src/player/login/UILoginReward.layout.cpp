/*
 * Builds the calendar dialog and the round menu button that leads to it. The dialog puts every day
 * but the last into a grid of three columns, and the last one below it on a card of its own. Each
 * cell is bound into the panel's items as it is made, and the panel takes the position in that
 * list as the day number, so the cells have to be made in the order of the days.
 */
#include "player/login/UILoginReward.h"

#include <fmt/core.h>

#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "player/login/LoginRewardItem.h"
#include "player/reddot/RedDotUI.h"
#include "screens/menu/ActiveComponent.h"
#include "screens/menu/LevelLockComponent.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/IdleAnimations.h"

namespace radever {
namespace {

constexpr Vec2 CellSize{260, 292};
// An index from zero, and so also the number of cells in the grid: a total of 7 would give index 6
// and a grid of days 0 to 5.
constexpr int LastDay = ILoginRewardService::TotalDays - 1;
/// The middle of the paper under a cell's coloured head.
constexpr float GiftY = -28;

Draft DayCell(int day) {
  const Draft card = kit::Picture(day == LastDay ? "login_last_day" : "login_day");
  // The label and the selection plate are measured from the picture, so they follow a change of
  // the art: a card 260 wide gets a head of 220 and a plate of 296.
  const Vec2 size = card->Size();
  auto& item = card.Add<LoginRewardItem>();
  const kit::LabelOptions head{.style = kit::Style::Outlined, .size = 38, .width = size.x - 40};
  const kit::LabelOptions count{.style = kit::Style::Outlined, .size = 46, .width = 100};
  const float countX = day == LastDay ? 216 : 74;
  card.Bind(item.panel)
      .Children({
          kit::Picture({}).At(0, GiftY).Bind(item.imgs[0]),
          kit::Picture({}).At(-52, GiftY + 26).Bind(item.imgs[1]),
          kit::Picture({}).At(50, GiftY + 4).Bind(item.imgs[2]),
          kit::DynamicLabel(head).Pin(Anchor::Top, 0, -8).Bind(item.txtDay),
          kit::DynamicLabel(count).Anchored(Anchor::Bottom).At(countX, 46).Bind(item.txtCount),
          kit::Plate("login_selection", size + 36.f).At(0, 3).Bind(item.selectObj),
          LockerLayout(64).Anchored(Anchor::BottomLeft).At(42, 48).Bind(item.locker),
          kit::Picture("check", {84, 84}).Anchored(Anchor::BottomLeft).At(54, 58).Bind(item.collectedObj),
      });
  return kit::Pressable(fmt::format("btnDay{}", day), card);
}

}  // namespace

Draft LoginRewardLayout() {
  auto [root, panel, body] = kit::Dialog<UILoginReward>({.title = "login_reward", .spacing = 20});
  const Draft week = kit::Grid({.columns = 3, .cell = CellSize, .spacing = {20, 20}});
  // Stops before LastDay, whose cell is bound after the loop and therefore ends up last in the
  // items.
  for (int day = 0; day < LastDay; ++day) week.Child(DayCell(day).Bind(panel.items));
  body.Children({
      kit::Paragraph("login_reward_desc", {.style = kit::Style::Small, .size = 38}),
      week,
      DayCell(LastDay).Bind(panel.items),
      kit::Gap(0),
      kit::Button("btnCollect", {.text = "collect"}).Bind(panel.btnCollect),
  });
  return root;
}

Draft BtnLoginRewardLayout() {
  const Draft disc = kit::Disc("BtnLoginReward", {.icon = "icon_gift", .size = 180}).With<BtnLoginReward>();
  Node& gift = *kit::Part(disc, "imgIcon");
  // The disc must have a part of this name, as the pointer is used straight away.
  gift.SetRotation(-6);
  gift.Add<AutoShake>({.duration = 1.2f, .shakeStrength = 6});
  return disc.Children({kit::Caption("gifts"), RedDotLayout(RedDotNames::LoginReward)})
      .With<FirstRunActiveComponent>()
      .With<LevelActiveComponent>({.activeLevel = ILoginRewardService::UnlockedLevel})
      .With<LoginRewardsAllClaimedActiveComponent>()
      .With<ActiveGroup>();
}

}  // namespace radever
