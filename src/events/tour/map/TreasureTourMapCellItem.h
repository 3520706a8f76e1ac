#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "events/tour/ITreasureTourService.h"
#include "ui/scroller/InfiniteScrollerCellView.h"

namespace radever {

class Image;
class TreasureTourMedal;

/// One bend of the road, with four nodes from the bottom up. It holds at most one chest and one medal.
class TreasureTourMapCellItem final : public InfiniteScrollerCellView {
 public:
  static constexpr float Height = 722;

  /// Redraws all of it.
  void SetData(int ceilIndex);
  bool IsCurrentCeil() const { return isCurrentCeil; }

  /// Each leads up to the node of its index; the first comes from the cell below.
  std::vector<Image*> lines;
  std::vector<Node*> nodes;
  std::vector<Image*> stickers;
  Node* goChestClose = nullptr;
  Node* goChestOpen = nullptr;
  Node* goCurrentEfx = nullptr;
  Node* goCurrentEfxChest = nullptr;
  TreasureTourMedal* medal = nullptr;
  Sprite lineOn, lineOff, nodeDone, nodeLocked, nodeCurrent;
  std::vector<Sprite> defaultStickers;

 private:
  void DrawNode(Node& node, const TreasureTourMapNodeData& data);
  void DrawLine(Image& line, const TreasureTourMapNodeData& from, const TreasureTourMapNodeData& to) const;
  void DrawStickers(int realIndex);

  ServiceRef<ITreasureTourService> tour{this};
  bool isCurrentCeil = false;
};

Draft TreasureTourMapCellLayout();

}  // namespace radever
