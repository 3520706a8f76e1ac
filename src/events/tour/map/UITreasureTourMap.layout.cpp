#include "events/tour/map/UITreasureTourMap.h"
#include "engine/assets/Catalogue.h"
#include "engine/toolkit/Button.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/RectMask.h"
#include "engine/toolkit/Text.h"
#include "events/tour/map/TreasureTourMapCellItem.h"
#include "ui/kit/Kit.h"

namespace radever {
namespace {

constexpr Color Meadow = Color::Hex(0xDDE7B0);

/// The road runs on under the eaves and the scenery, which hide where its cells come and go.
Draft Landscape(UITreasureTourMap& panel) {
  return Draft{"Landscape"}
      .Stretch()
      .With<Image>({.color = Meadow})
      .With<RectMask>()
      .Children({
          Draft{"Road"}.Stretch().With<InfiniteScroller>({.padding = {.top = 380, .bottom = 220}}).Bind(panel.scroller),
          kit::Picture({}).Pin(Anchor::Bottom).With<TreasureTourMapBtmBg>(LoadSprite("tour_btm_bg")),
          kit::Picture("tour_eaves").Pin(Anchor::Top),
      });
}

/// Behind the landscape and as large as the screen, so that the eaves and the foot of the map go on past a notch or a
/// rounded corner instead of leaving a strip of the backdrop there.
Draft Bleed() {
  return Draft{"Bleed"}.Stretch().Children({
      kit::Picture("tour_eaves").Pin(Anchor::Top),
      kit::Picture({}).Pin(Anchor::Bottom).With<TreasureTourMapBtmBg>(LoadSprite("tour_btm_bg")),
  });
}

}  // namespace

Draft TreasureTourMapLayout() {
  auto [root, panel, body] = kit::Screen<UITreasureTourMap>({.themed = true, .dimmed = true});
  panel.cellTemplate = TreasureTourMapCellLayout;
  const Draft bleed = Bleed();
  root.Child(bleed);
  bleed->SetSiblingIndex(body->SiblingIndex());
  body.Children({
      Landscape(panel),
      WeekCountdownLayout().Anchored(Anchor::Top).At(0, -208).Bind(panel.goTimer),
      WeekRibbon(720).Anchored(Anchor::Top).At(0, -112),
      kit::Disc("btnBack", {.icon = "icon_back"}).Anchored(Anchor::TopLeft).At(98, -102).Bind(panel.btnBack),
      kit::Disc("btn2Current", {.icon = "tour_pin"})
          .Anchored(Anchor::BottomRight)
          .At(-104, 150)
          .Bind(panel.btn2Current),
      kit::Button("btnPlay", {.size = kit::ButtonSize::Large, .width = 640})
          .Anchored(Anchor::Bottom)
          .At(0, 146)
          .Bind(panel.btnPlay)
          .Bind(panel.txtPlayBtn),
  });
  return root;
}

}  // namespace radever
