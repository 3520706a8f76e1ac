#include <fmt/core.h>

#include "board/view/ImgTile.h"
#include "engine/toolkit/RectMask.h"
#include "engine/toolkit/Text.h"
#include "player/quests/BtnQuests.h"
#include "player/quests/DailyQuestsBar.h"
#include "player/quests/QuestRows.h"
#include "player/quests/UIDailyQuests.h"
#include "player/quests/UIDailyQuestsWinPop.h"
#include "player/rewards/ChestAnim.h"
#include "screens/menu/LevelLockComponent.h"
#include "ui/kit/Kit.h"

namespace radever {
namespace {

constexpr int PhaseCount = IDailyQuestService::PhaseCount;
constexpr Vec2 RowSize{kit::ContentWidth, 196};
constexpr float RowMargin = 36;
/// The middle of the check mark and of the button, from a row's right edge.
constexpr float RowEnd = -124;

/// On a scrap of felt, since an ivory tile would be lost on the pale card.
Draft TargetTile() {
  const Draft felt = kit::Plate("quest_felt", {116, 116});
  const Draft tile = ImgTileLayout().Child(felt);
  felt->SetSiblingIndex(0);
  return tile.Scaled(0.62f);
}

/// The description over a bar and its count, and a check mark at the right.
Draft QuestCard(QuestRow& row) {
  const kit::LabelOptions description{.size = 40, .align = kit::Align::Left};
  const kit::LabelOptions count{.size = 40, .color = kit::palette::Jade, .width = 100, .colorTags = true};
  return Draft{"Quest"}.Size(RowSize).Children({
      kit::DynamicLabel(description).Size(560, 92).Pin(Anchor::Left, RowMargin, 36).Bind(row.txtDesc),
      TargetTile().Anchored(Anchor::Left).At(RowMargin + 17, 38).Bind(row.imgTile),
      kit::Bar({.width = 440}).Pin(Anchor::Left, RowMargin, -42).Bind(row.progressBar),
      kit::DynamicLabel(count).Pin(Anchor::Left, RowMargin + 448, -42).Bind(row.txtProgress),
      kit::Picture("check").Anchored(Anchor::Right).At(RowEnd, 0).Bind(row.goCheck),
  });
}

Draft PanelRow() {
  const Draft card = kit::Card(RowSize.y);
  auto& row = card.Add<QuestUIItem>();
  const Draft go =
      kit::Button("btnGoto", {.text = "go", .tone = Tone::Gold, .size = kit::ButtonSize::Small, .width = 200});
  return card.Children({QuestCard(row), go.Anchored(Anchor::Right).At(RowEnd, -4).Bind(row.btnGoto)});
}

/// As short as the card's words and bar allow, so that on a win screen it keeps clear of the fan below it.
Draft ToastRow() {
  const Draft root = Draft{"DailyQuestAnimItem"}.Size(RowSize + Vec2{80, 60}).Pin(Anchor::Top);
  auto& row = root.Add<DailyQuestAnimItem>();
  return root.Children({kit::Plate("quest_toast", RowSize + Vec2{72, 40}).At(0, -4), QuestCard(row).At(0, -4)});
}

Draft PhaseBar() {
  constexpr float length = 740, chestSize = 176;
  const Draft track = kit::Bar<DailyQuestsBar>({.width = length}).Pin(Anchor::Left, 10, -30);
  auto& bar = track->Require<DailyQuestsBar>();
  for (int phase = 0; phase < PhaseCount; ++phase) {
    // The chest's own animation scales it, so the press springs a holder around it.
    const Draft holder = Draft{}.Size(chestSize, chestSize).Child(NormalChestLayout(chestSize).Bind(bar.chests));
    const float x = length * static_cast<float>(phase + 1) / PhaseCount;
    track.Child(
        kit::Pressable(fmt::format("btnChest{}", phase), holder).Anchored(Anchor::Left).At(x, 28).Bind(bar.chestBtns));
  }
  return Draft{"PhaseBar"}.Size(kit::ContentWidth, 170).Child(track);
}

Draft PhaseTab(int phase) {
  const Draft tab = kit::Tab(fmt::format("btnPhase{}", phase), {}, 264);
  auto& button = tab.Add<DailyQuestsPhaseBtn>();
  return tab.Bind(button.look).Child(LockerLayout(72).Bind(button.locker));
}

}  // namespace

Draft DailyQuestsLayout() {
  auto [root, panel, body] = kit::Dialog<UIDailyQuests>({.title = "daily_quests"});
  const Draft tabs = kit::Row({.spacing = 14});
  for (int phase = 0; phase < PhaseCount; ++phase) tabs.Child(PhaseTab(phase).Bind(panel.questPhaseBtns));
  const Draft rows = kit::Column({.spacing = 24}).Bind(panel.content);
  for (int i = 0; i < IDailyQuestService::QuestsPerDay; ++i) rows.Child(PanelRow());
  body.Children({PhaseBar().Bind(panel.dailyChestBar), tabs, rows});
  return root;
}

Draft DailyQuestsWinPopLayout() {
  auto [root, panel, body] = kit::Screen<UIDailyQuestsWinPop>();
  // The rows wait above the safe area, where a notch would otherwise leave them in sight.
  body.With<RectMask>().Bind(panel.safeArea);
  panel.questItemTemplate = ToastRow;
  return root;
}

Draft BtnQuestsLayout() {
  const Draft disc = kit::Disc("BtnQuests", {.icon = "icon_quests", .size = 180});
  auto& button = disc.Add<BtnQuests>();
  disc.Children(
      {kit::Picture("jade_pendant").Pivot({0.5f, 0.95f}).At(74, 56).Bind(button.yuPei), kit::Caption("quests")});
  return LockedUntil(IDailyQuestService::UnlockedLevel, disc);
}

}  // namespace radever
