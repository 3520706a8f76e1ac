/*
 * Draws one face to collect and how far it has got. Init fixes the face, tints both pictures and
 * subscribes to the theme's font, which calls OnFontChange to swap the sprites. SetProgress can be
 * repeated later and touches just the number, the check mark and the stored count.
 */
#include "events/tour/goals/TreasureTourCollectGoal.h"

#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "events/tour/ITreasureTourService.h"
#include "player/themes/IThemeDataService.h"
#include "ui/kit/Kit.h"

namespace radever {

void TreasureTourCollectGoal::Init(int face, GoalProgress progress) {
  // Must be set before RegisterAndInvoke, which runs OnFontChange at once and picks the sprites by
  // type.
  type = face;
  for (Image* image : {imgBack, imgFont}) image->SetColor(ITreasureTourService::CollectModeColor());
  GetService<IThemeDataService>().CurrentFont().RegisterAndInvoke(this, &TreasureTourCollectGoal::OnFontChange);
  SetProgress(progress);
}

void TreasureTourCollectGoal::SetProgress(GoalProgress progress) {
  const auto [collected, target] = progress;
  current = collected;
  // With 4 of 6 collected the label reads 2; at 6 of 6 it would read 0, so it gives way to the
  // check mark.
  txtProgress->SetText(std::to_string(target - collected));
  txtProgress->SetActive(collected < target);
  goCheck->SetActive(collected >= target);
}

void TreasureTourCollectGoal::OnFontChange() {
  const auto& theme = GetService<IThemeDataService>();
  imgBack->SetSprite(theme.GetTileBack(type));
  imgFont->SetSprite(theme.GetTileFont(type));
}

Draft TreasureTourCollectGoalLayout() {
  constexpr Vec2 tile{108};
  const Draft root = Draft{"CollectGoal"}.Size(120, 120);
  auto& goal = root.Add<TreasureTourCollectGoal>();
  return root.Children({
      kit::Picture({}, tile).At(-8, 4).Bind(goal.imgBack),
      kit::Picture({}, tile).At(-8, 4).Bind(goal.imgFont),
      kit::Picture("badge", {56, 56})
          .At(40, -34)
          .Children({
              kit::DynamicLabel({.style = kit::Style::Light, .size = 34, .color = Color::White(), .width = 52})
                  .Bind(goal.txtProgress),
              kit::Picture("check", {66, 66}).Bind(goal.goCheck),
          }),
  });
}

}  // namespace radever
