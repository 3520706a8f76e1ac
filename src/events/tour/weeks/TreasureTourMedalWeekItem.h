#pragma once

#include <cstdint>
#include <vector>

#include "ui/scroller/InfiniteScrollerCellView.h"

namespace radever {

class Image;
class Text;

/// One week on the medal page: its title and the medals taken. A tap on a medal shows it large, with its date.
class TreasureTourMedalWeekItem final : public InfiniteScrollerCellView {
 public:
  /// `takenTimes` is the week's entry of the tour's `MedalCountDict`.
  void Init(int weekNumber, std::vector<std::int64_t> takenTimes);

  Text* txtTitle = nullptr;
  std::vector<Image*> medalImages;

 private:
  void OnCreate() override;
  void OnMedalClick(int id);

  int week = 0;
  std::vector<std::int64_t> medals;
};

/// A card, 468 high, that takes the width of its list.
Draft TreasureTourMedalWeekItemLayout();

}  // namespace radever
