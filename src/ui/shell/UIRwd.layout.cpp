/*
 * Builds the reward pop-up and binds its parts to the panel. The dimmer and the body have separate
 * canvas groups, so that UIRwd can fade them at different times. The reward row starts empty;
 * UIRwd fills it from the three templates set here.
 */
#include "ui/shell/UIRwd.h"
#include "engine/toolkit/Button.h"
#include "engine/toolkit/Canvas.h"
#include "engine/toolkit/CanvasGroup.h"
#include "engine/toolkit/Text.h"
#include "player/localization/LocalizedText.h"
#include "player/rewards/RewardViews.h"
#include "ui/kit/Kit.h"

namespace radever {
namespace {

/// A band of warm light across the screen between two gold threads.
Draft LightBanner() {
  constexpr Color gold = kit::palette::Gold;
  const auto glow = [](Vec2 size, Color tint) { return kit::Plate("glow", size, tint); };
  // The threads lie 235 either side of the middle, which is 25 inside the edges of the 520 high
  // reward row that UIRwd::Fill moves the band to.
  return Draft{"LightBanner"}.Children({
      glow({2200, 760}, gold.WithAlpha(0.45f)),
      glow({1500, 12}, kit::palette::Cream).At(0, 235),
      glow({1500, 12}, kit::palette::Cream).At(0, -235),
  });
}

}  // namespace

Draft RwdLayout() {
  auto [root, panel, body] = kit::Screen<UIRwd>();
  panel.rwdItemTemplate = [] { return RwdItemLayout(); };
  panel.dailyChallengeMedalTemplate = RwdDailyChallengeMedalLayout;
  panel.rwdTreasureTourMedalTemplate = RwdTreasureTourMedalLayout;

  // Opaque: the dialog that paid the prize stays below it, and its texts would read through the prize's own.
  root.Child(
      kit::Dimmer(kit::palette::Dim.WithAlpha(1)).With<Canvas>().Bind(panel.blockerCanvas).Bind(panel.cgBlocker));
  // The light banner is a sibling of the column, not an item in it, so the column's layout gives
  // it no room and UIRwd::Fill can place it by hand. layoutGroup is the whole column, because the
  // row's position depends on everything stacked with it.
  body.With<CanvasGroup>()
      .Bind(panel.cgPanel)
      .Children({
          LightBanner().Bind(panel.goLightBanner),
          kit::Column({.spacing = 48},
                      {
                          kit::Ribbon("congratulations", 900).Bind(panel.goCongratulations),
                          kit::Row({.spacing = 16, .height = 520}).Bind(panel.rwdItemParent),
                          kit::Paragraph({}, {.style = kit::Style::Light, .size = 46, .width = 900, .colorTags = true})
                              .Bind(panel.txtDesc),
                          kit::Gap(8),
                          kit::Button("btnDouble", {.text = "claim_double", .tone = Tone::Gold, .icon = "icon_ad"})
                              .Bind(panel.btnDouble),
                          kit::Button("btnBack", {.text = "collect"}).Bind(panel.btnBack).Bind(panel.txtBack),
                      })
              .Bind(panel.layoutGroup),
      });
  return root;
}

}  // namespace radever
