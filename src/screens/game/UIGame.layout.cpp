/*
 * Builds the game screen's tree: a themed backdrop on its own canvas layer, and a body of limited
 * width with the controls, the mode displays and the praise. GameScreenLayout creates the panel
 * and BabyPeriod first and passes them by reference to the helpers, which bind the nodes they make
 * into them.
 */
#include "screens/game/UIGame.h"
#include "events/tour/goals/TreasureTourGoalCollector.h"

#include "board/hud/BabyPeriod.h"
#include "board/hud/DefaultContainer.h"
#include "board/hud/InGamePraiseCtrl.h"
#include "board/view/GameScreenMetrics.h"
#include "engine/toolkit/Button.h"
#include "engine/toolkit/Canvas.h"
#include "engine/toolkit/CanvasGroup.h"
#include "events/collect/CollectChallengeCollector.h"
#include "player/messages/PairPopUps.h"
#include "player/reddot/RedDotUI.h"
#include "screens/game/PropButtons.h"
#include "screens/menu/MenuButtons.h"
#include "services/experiments/ExperimentHideUndoComponent.h"
#include "ui/kit/Kit.h"

namespace radever {

namespace {

using namespace game_screen;

// Stretches over the parent's width: the anchors run from 0 to 1 across, so the 0 in Size adds
// nothing to it. The pivot lies on the same edge as the anchors, so the bar grows inwards from
// there, and offset shifts it up or down.
Draft Bar(std::string name, Vec2 edge, float height, float offset = 0) {
  return Draft{std::move(name)}.Anchors({0, edge.y}, {1, edge.y}).Pivot(edge).Size(0, height).At(0, offset);
}

Draft TopBar(UIGame& panel) {
  constexpr float margin = 30;
  // Help gives its place to the settings after the first win.
  return Bar("TopBar", Anchor::Top, TopBarHeight)
      .Children({
          kit::Disc("btnBack", {.icon = "icon_back"}).Anchored(Anchor::Left).At(margin + 68, 0).Bind(panel.btnBack),
          kit::Disc("BtnH2P", {.icon = "icon_help"}).Anchored(Anchor::Right).At(-margin - 68, 0).With<BtnH2P>(),
          kit::Disc("BtnInGameSettings", {.icon = "icon_gear"})
              .Anchored(Anchor::Right)
              .At(-margin - 68, 0)
              .With<BtnInGameSettings>()
              .Child(RedDotLayout(RedDotNames::InGameSettings)),
      });
}

/// The props take the middle; the combo counter has the right end, and the Collect Challenge the left one.
Draft PropBar(BabyPeriod& baby) {
  const Draft hint = PropBtnHintLayout().Bind(baby.btnHint);
  // The hint has a slot of its own size, so the row places the slot, and moving the button inside
  // it does not shift the neighbours.
  const Draft props = kit::Row({.spacing = 30}, {
                                                    PropBtnUndoLayout().With<ExperimentHideUndoComponent>(),
                                                    Draft{"HintSlot"}.Size(hint->Size()).Child(hint),
                                                    PropBtnShuffleLayout(),
                                                });
  return Bar("PropBar", Anchor::Bottom, PropBarHeight, BannerHeight)
      .Children({CollectChallengeCollectorLayout().Anchored(Anchor::Left).At(120, -10), props.At(0, -10)});
}

Draft InvalidMoveText(BabyPeriod& baby) {
  const Draft label = kit::Label("invalid_move", {.style = kit::Style::Light}).Stretch(Insets::Sides(28, 4));
  const Draft note = kit::Plate("toast", {640, 88}).With<CanvasGroup>().Bind(baby.cgTxtInvalidMove).Child(label);
  // Counted up from the bottom past the banner and the prop bar, plus 130. The outer node holds
  // the place, and the plate inside carries the CanvasGroup that BabyPeriod receives.
  return Draft{"InvalidMove"}.Anchored(Anchor::Bottom).At(0, BannerHeight + PropBarHeight + 130).Child(note);
}

/// One for each family of modes; each shows itself only in its own games.
Draft HeadUpDisplays() {
  return Draft{"HeadUpDisplays"}.Stretch().Children({
      DefaultContainerLayout(),
      TreasureTourGoalCollectorLayout(),
  });
}

Draft Praise() {
  const Draft root{"Praise"};
  root.Add<InGamePraiseCtrl>().praiseTemplate = PopPraiseLayout;
  return root;
}

}  // namespace

Draft GameScreenLayout() {
  const Draft root = kit::PanelRoot("UIGame");
  auto& panel = root.Add<UIGame>();

  // What hangs under this node goes away in the tutorial; the mode displays and the praise are its
  // siblings and are not switched off with it.
  const Draft others = Draft{"Others"}.Stretch().Bind(panel.goOthers);
  auto& baby = others.Add<BabyPeriod>();
  others.Children({TopBar(panel), PropBar(baby), InvalidMoveText(baby)});

  // The board is not part of this panel: it is drawn between the backdrop and the rest.
  return root.Children({
      Draft{"Backdrop"}.Stretch().With<Canvas>({.layer = SortingLayer::Background}).Child(kit::ThemedBackdrop()),
      kit::SafeBody(MaxWidth).Children({others, HeadUpDisplays(), Praise()}),
  });
}

}  // namespace radever
