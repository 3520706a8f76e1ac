/*
 * Builds the screens that end a level. The two win layouts gather an emblem, a caption, a chest
 * and a button into WinScreenParts and leave the common frame to DressWinScreen; the lose layout
 * is an ordinary dialog. Bind calls store the widgets in the panel's fields, on which the handlers
 * and animations rely.
 */
#include "engine/toolkit/Button.h"
#include "engine/toolkit/Text.h"
#include "player/rewards/ChestAnim.h"
#include "screens/game/PropButtons.h"
#include "screens/results/UIDailyWin.h"
#include "screens/results/UILose.h"
#include "screens/results/UINormalWin.h"
#include "services/ads/native/NativeAdObject.h"
#include "ui/kit/Kit.h"

namespace radever {

Draft NormalWinLayout() {
  const Draft root = kit::PanelRoot("UINormalWin");
  auto& screen = root.Add<UINormalWin>();
  // Building the parts already binds the fields that belong to this screen alone; DressWinScreen
  // then fills those inherited from WinScreen.
  const WinScreenParts parts{
      .emblem = WinningHandLayout(),
      .caption = kit::DynamicLabel({.style = kit::Style::Outlined, .width = 940}).Bind(screen.goScorePercentage),
      .chests = {NormalChestLayout().Bind(screen.chest)},
      .button = kit::Button("btnNext", {.text = "next_level", .size = kit::ButtonSize::Large}).Bind(screen.btnNext),
  };
  // Those who see the ad do not see the fan, whose place it takes.
  return DressWinScreen(root, screen, parts).Child(NativeAdLayout().At(0, 570));
}

Draft DailyWinLayout() {
  const Draft root = kit::PanelRoot("UIDailyWin");
  auto& screen = root.Add<UIDailyWin>();
  const WinScreenParts parts{
      .emblem = kit::Picture("crown", {340, 284}).At(0, 24),
      .caption = kit::DynamicLabel({.style = kit::Style::Outlined, .size = 56}).Bind(screen.txtDate),
      .chests = {DailyChallengeGiftLayout().Bind(screen.giftAnim)},
      .button = kit::Button("btnBack", {.text = "continue", .size = kit::ButtonSize::Large}).Bind(screen.btnBack),
  };
  return DressWinScreen(root, screen, parts);
}

Draft LoseLayout() {
  // There is no close button, in keeping with UILose, which ignores back and escape, so the player
  // has to take the shuffle or the restart.
  auto [root, panel, body] = kit::Dialog<UILose>({.title = "no_moves", .closable = false, .seeThrough = true});
  body.Children({
      kit::Picture("stuck_tiles"),
      kit::Paragraph("no_moves_desc"),
      PropBtnLoseShuffleLayout(),
      kit::Button("btnRestart", {.text = "restart", .tone = Tone::Lacquer, .icon = "icon_restart_white"})
          .Bind(panel.btnRestart),
  });
  return root;
}

}  // namespace radever
