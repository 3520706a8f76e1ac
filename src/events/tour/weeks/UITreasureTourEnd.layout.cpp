/*
 * Builds the node tree of the week summary and binds its nodes to the panel's fields. The texts,
 * banner, medals and button share one column under cgPanel. The flight's target and the trails are
 * siblings of that column, so they stay visible while it fades out on closing.
 */
#include "events/tour/weeks/UITreasureTourEnd.h"
#include "engine/toolkit/Button.h"
#include "engine/toolkit/Canvas.h"
#include "engine/toolkit/CanvasGroup.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "events/tour/ITreasureTourService.h"
#include "player/particles/ParticleTemplates.h"
#include "ui/kit/Kit.h"

namespace radever {
namespace {

constexpr float MedalScale = 1.6f;

// The size is multiplied out here, 140 by 165 becoming 224 by 264, because the trails hang outside
// the row that Medals scales by the same factor.
Draft Trail() { return Draft{"Trail"}.Children({DustTrailParticles(), kit::Picture({}, Vec2{140, 165} * MedalScale)}); }

Draft Medals(UITreasureTourEnd& panel) {
  const Draft row = kit::Row({.spacing = 30}).Scaled(MedalScale);
  // Bound in id order, since ShowMedals finds each image by its medal's id.
  for (int id = 0; id < ITreasureTourService::MedalsPerWeek; ++id) row.Child(kit::Picture({}).Bind(panel.medalImages));
  return Draft{"Medals"}.Size(kit::ContentWidth, 300).Child(row);
}

}  // namespace

Draft TreasureTourEndLayout() {
  auto [root, panel, body] = kit::Screen<UITreasureTourEnd>();
  panel.trailTemplate = Trail;
  root.Child(kit::Dimmer(kit::palette::Dim.WithAlpha(0.95f)).With<Canvas>().Bind(panel.blockerCanvas));
  body.Children({
      kit::Column({.spacing = 40},
                  {
                      kit::Ribbon({}, 900).Bind(panel.txtTitle),
                      kit::Picture({}).Bind(panel.goBanner).Bind(panel.imgBanner),
                      Medals(panel).Bind(panel.root),
                      kit::Paragraph({}, {.style = kit::Style::Outlined, .width = 880}).Bind(panel.txtDesc),
                      kit::Gap(10),
                      kit::Button("btnBack", {.text = "continue"}).Bind(panel.btnBack),
                  })
          .With<CanvasGroup>()
          .Bind(panel.cgPanel),
      kit::Picture("icon_medal").Anchored(Anchor::TopRight).At(-246, -110).Bind(panel.imgMedal),
      Draft{"Trails"}.Bind(panel.trailRoot),
  });
  return root;
}

}  // namespace radever
