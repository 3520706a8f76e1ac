/*
 * Fills the box with the goal of a tour level, either a score or the tiles to collect, as the game
 * mode decides. Init removes the goals of an earlier call first, so repeated calls do not pile
 * them up. The layout builds both groups, and Init switches each on or off.
 */
#include "events/tour/win/TreasureTourWinTargetBox.h"

#include "board/IGameService.h"
#include "engine/toolkit/Text.h"
#include "events/tour/goals/TreasureTourCollectGoal.h"
#include "ui/kit/Kit.h"

namespace radever {

void TreasureTourWinTargetBox::Init() {
  ClearGoals();
  const GameMode mode = GetService<IGameService>().GameMode();
  // Outside the tour modes the goals are gone by now, but the two groups keep their visibility.
  if (!IsTourMode(mode)) return;

  auto& gamePlay = GetService<ITreasureTourGamePlayService>();
  goCollect->SetActive(mode == GameMode::Collect);
  goScore->SetActive(mode == GameMode::Score);
  if (mode == GameMode::Score) return txtScore->SetText(std::to_string(gamePlay.ScoreGoal().Value().first));
  for (const auto& [face, progress] : gamePlay.CollectGoalMap()) {
    Instantiate<TreasureTourCollectGoal>(goalTemplate, goalParent).Init(face, progress);
  }
}

// DestroyNow matters here: the loop counts the children again after each removal, and would not
// end if a destroyed child were still counted.
void TreasureTourWinTargetBox::ClearGoals() {
  while (goalParent->ChildCount() > 0) goalParent->Child(0).DestroyNow();
}

Draft TreasureTourWinTargetBoxLayout() {
  const Draft root = kit::Plate("hud_plate", {560, 200}).Named("TargetBox");
  auto& box = root.Add<TreasureTourWinTargetBox>();
  box.goalTemplate = TreasureTourCollectGoalLayout;

  const auto group = [](std::string key, const Draft& content) {
    const Draft title =
        kit::Label(std::move(key), {.style = kit::Style::Light, .size = 38, .color = kit::palette::Lake, .width = 480});
    return Draft{"Group"}.Children({title.At(0, 62), content.At(0, -26)});
  };
  return root.Children({
      group("goal", kit::Row({.spacing = 36}).Bind(box.goalParent)).Bind(box.goCollect),
      group("score", kit::DynamicLabel({.style = kit::Style::Title, .size = 96, .width = 500}).Bind(box.txtScore))
          .Bind(box.goScore),
  });
}

}  // namespace radever
