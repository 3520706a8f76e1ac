#pragma once

#include "events/tour/WeekViews.h"
#include "ui/panels/PopUIPanel.h"

namespace radever {

/// Announces a new week, and leads to its map.
class UITreasureTourNewPop final : public PopUIPanel {
 public:
  Button* btnPlay = nullptr;

 private:
  void OnCreate() override;
  void OnPlayClick();
};

/// Shows the week's banner on its node's `Image`, or nothing.
class TreasureTourNewPopBg final : public WeekView {
  void Refresh() override;
};

}  // namespace radever
