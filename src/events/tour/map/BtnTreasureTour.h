#pragma once

#include "events/tour/WeekViews.h"

namespace radever {

/// The menu's way to the tour's map. It wears the week's icon.
class BtnTreasureTour final : public WeekView {
 public:
  Image* img = nullptr;
  Sprite defaultSprite;

 private:
  void OnCreate() override;
  void Refresh() override;
  void OnClick();
};

/// A captioned disc, to be given its level lock.
Draft BtnTreasureTourLayout();

}  // namespace radever
