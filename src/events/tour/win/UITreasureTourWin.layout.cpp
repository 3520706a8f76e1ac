/*
 * Assembles the result screen of a tour level from ready-made parts and binds them to the screen's
 * fields. DressWinScreen then arranges the parts.
 */
#include "events/tour/win/UITreasureTourWin.h"
#include "engine/toolkit/Button.h"
#include "engine/toolkit/Text.h"
#include "events/tour/win/TreasureTourWinTargetBox.h"
#include "player/rewards/ChestAnim.h"
#include "ui/kit/Kit.h"

namespace radever {

Draft TreasureTourWinLayout() {
  const Draft root = kit::PanelRoot("UITreasureTourWin");
  auto& screen = root.Add<UITreasureTourWin>();
  const Draft targetBox = TreasureTourWinTargetBoxLayout().Bind(screen.treasureTourWinTargetBox);
  // Has to follow the target box's layout, since both pointers followed here are null until its
  // binds have set them.
  screen.goScore = &screen.treasureTourWinTargetBox->txtScore->GetNode();

  const Draft back = kit::Disc("btnBack", {.icon = "icon_map", .size = 180}).Bind(screen.btnBack);
  const Draft next =
      kit::Button("btnNext", {.text = "next_level", .size = kit::ButtonSize::Large}).Bind(screen.btnNext);
  // Both chests are built, and PayAndSetUpBar later shows the one that suits the reward.
  const WinScreenParts parts{
      .emblem = WinningHandLayout(),
      .caption = kit::DynamicLabel({.style = kit::Style::Outlined, .width = 940}).Bind(screen.txtDesc),
      .summary = targetBox,
      .chests = {NormalChestLayout().Bind(screen.normalChestAnim), MedalChestLayout().Bind(screen.medalChestAnim)},
      .button = kit::Row({}, {back, next}),
  };
  return DressWinScreen(root, screen, parts);
}

}  // namespace radever
