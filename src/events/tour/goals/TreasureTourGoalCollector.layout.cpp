/*
 * Builds the display's nodes and fills the collector's pointers, which OnGameStart later uses to
 * show either the two score fields or the row of collect icons.
 */
#include "events/tour/goals/TreasureTourGoalCollector.h"
#include "board/hud/ValidMoveBox.h"
#include "engine/toolkit/Text.h"
#include "events/tour/goals/TreasureTourCollectGoal.h"
#include "ui/kit/Kit.h"

namespace radever {

Draft TreasureTourGoalCollectorLayout() {
  const Draft root{"TreasureTourGoalCollector"};
  auto& collector = root.Add<TreasureTourGoalCollector>();
  collector.collectGoalTemplate = TreasureTourCollectGoalLayout;

  const Draft score = HudField("score", 210), goal = HudField("goal", 210);
  collector.txtScore = kit::Part<Text>(score, "txtValue");
  collector.txtScoreGoal = kit::Part<Text>(goal, "txtValue");
  collector.txtScoreGoal->SetColor(kit::palette::Gold);

  // The two modes share the same strip, as one is shown at a time. Grouping both fields under
  // ScoreMode lets a single switch hide them together.
  DressScoreBoard(root, collector)
      .Children({
          Draft{"ScoreMode"}.Children({score.At(-190, 0), goal.At(30, 0)}).Bind(collector.goScoreMode),
          kit::Row({.spacing = 26}).At(-76, 0).Bind(collector.collectGoalRoot),
          ValidMoveBoxLayout().At(234, 0),
      });
  return root;
}

}  // namespace radever
