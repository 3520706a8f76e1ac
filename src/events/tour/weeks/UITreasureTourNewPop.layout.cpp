/*
 * Builds the popup for a new week. The title component goes onto the title node the dialog already
 * has, while the body takes the banner, texts, countdown and the button bound to btnPlay.
 */
#include "events/tour/weeks/UITreasureTourNewPop.h"
#include "engine/toolkit/Button.h"
#include "ui/kit/Kit.h"

namespace radever {

Draft TreasureTourNewPopLayout() {
  auto [root, panel, body] = kit::Dialog<UITreasureTourNewPop>({.spacing = 28});
  kit::Part(root, "txtTitle")->Add<TreasureTourLocalizedText>({.key = "tt_title"});
  body.Children({
      kit::Picture({}).With<TreasureTourNewPopBg>(),
      kit::Label("tt_new_week", {.style = kit::Style::Heading}),
      WeekLabel("tt_desc", {.lines = 2}),
      WeekCountdownLayout(),
      kit::Button("btnPlay", {.text = "play"}).Bind(panel.btnPlay),
  });
  return root;
}

}  // namespace radever
