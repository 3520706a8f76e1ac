#pragma once

#include <string>
#include <string_view>

#include "ui/kit/Look.h"
#include "ui/widgets/ProgressBars.h"

// None of these takes a press. An empty sprite address leaves the picture for code to set.
namespace radever::kit {

/// A sprite at its own size, or as large as fits a box without changing shape.
Draft Picture(std::string_view sprite, Vec2 box = {}, Color tint = {});
/// A nine-sliced sprite stretched to a size: "card", "card_selected", "card_gold", "hud_plate", "bubble", "rounded"…
Draft Plate(std::string_view sprite, Vec2 size, Color tint = {});
/// Covers its parent without changing shape.
Draft Backdrop(std::string_view sprite);
/// Covers its parent with the background that the player chose, and its decoration.
Draft ThemedBackdrop();
/// Slowly turning rays, to stand behind a prize.
Draft Rays(float size, Color tint = palette::Gold);
/// A lacquer ribbon, 160 high, with the label "txtTitle". With an empty key code fills it.
Draft Ribbon(std::string key, float width = 760);

// These three place themselves on the disc or button whose children they are.

/// A dark pill under the parent. With an empty key code fills it.
Draft Caption(std::string key = {}, float width = 200);
/// A count at the upper right, which code fills.
Draft Badge();
Draft RedDot();

struct BarOptions {
  float width = ContentWidth;
  float height = 46;
  Tone tone = Tone::Jade;  ///< Any but grey.
  bool labelled = false;   ///< Whether it has the label "txtProgress", which code fills.
};

/// A track whose child "bar" is its fill at full length.
Draft BarTrack(const BarOptions& options);

/// A track with a progress bar component, which may be a subclass.
template <std::derived_from<SimpleProgressBar> T = SimpleProgressBar>
Draft Bar(const BarOptions& options = {}) {
  const Draft track = BarTrack(options);
  track.Add<T>().bar = Part(track, "bar");
  return track;
}

}  // namespace radever::kit
