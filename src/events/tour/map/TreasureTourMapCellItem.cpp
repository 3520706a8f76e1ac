/*
 * Fills one reusable stretch of the map from the tour's data. SetData hides the shared chest,
 * medal and halo pieces, then DrawNode brings back those its slots call for, placed where the
 * slot's node stands. Lines and stickers are worked out afresh as well, so nothing of the cell's
 * previous index remains.
 */
#include "events/tour/map/TreasureTourMapCellItem.h"

#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "events/tour/ITreasureTourAssetService.h"
#include "events/tour/WeekViews.h"
#include "events/tour/map/TreasureTourMedal.h"

namespace radever {
namespace {

using enum TreasureTourMapNodeType;

void ShowInPlaceOf(Node& piece, const Node& node) {
  piece.SetLocalPosition(node.LocalPosition());
  piece.SetActive(true);
}

}  // namespace

void TreasureTourMapCellItem::SetData(int ceilIndex) {
  const auto [realIndex, data] = tour->GetFixedMapData(ceilIndex);
  isCurrentCeil = ceilIndex == tour->CurrentCeilIndex().ceilIndex;
  for (Node* piece : {goChestClose, goChestOpen, goCurrentEfx, goCurrentEfxChest, &medal->GetNode()}) {
    piece->SetActive(false);
  }

  // Below the bottom cell every slot is empty.
  TreasureTourMapNodeData below = tour->GetFixedMapData(ceilIndex + 1).data.back();
  for (size_t i = 0; i < data.size(); ++i) {
    DrawNode(*nodes[i], data[i]);
    DrawLine(*lines[i], std::exchange(below, data[i]), data[i]);
  }
  DrawStickers(realIndex);
}

void TreasureTourMapCellItem::DrawNode(Node& node, const TreasureTourMapNodeData& data) {
  node.SetActive(data.type == Level);
  if (data.type == Level) {
    node.Require<Image>().SetSprite(data.isDone ? nodeDone : data.isCurrentLevel ? nodeCurrent : nodeLocked);
    node.GetInChildren<Text>()->SetText(std::to_string(data.level));
  } else if (data.type == Chest) {
    ShowInPlaceOf(data.isDone ? *goChestOpen : *goChestClose, node);
  } else if (data.type != None) {
    ShowInPlaceOf(medal->GetNode(), node);
    // Medal1 gives id 0, Medal2 would give 1; the medal types must stay consecutive.
    medal->Init(static_cast<int>(data.type) - static_cast<int>(Medal1), data.isDone);
  }
  if (data.isCurrentLevel) ShowInPlaceOf(data.type == Level ? *goCurrentEfx : *goCurrentEfxChest, node);
}

void TreasureTourMapCellItem::DrawLine(Image& line, const TreasureTourMapNodeData& from,
                                       const TreasureTourMapNodeData& to) const {
  line.SetActive(from.type != None && to.type != None);
  line.SetSprite(tour->CurrentLevel().Value() >= to.level ? lineOn : lineOff);
}

void TreasureTourMapCellItem::DrawStickers(int realIndex) {
  const auto& week = GetService<ITreasureTourAssetService>().CurrentAssets().Value();
  const bool themed = week && !week->stickers.empty() && !tour->OfflineMode().Value();
  const std::vector<Sprite>& sprites = themed ? week->stickers : defaultStickers;
  const std::size_t first = 2 * static_cast<std::size_t>(realIndex);
  for (size_t i = 0; i < stickers.size(); ++i) {
    // Numbering runs on from cell to cell: with 4 sprites, cell 0 takes 3 and 0, cell 1 takes 1
    // and 2. Adding the size keeps the unsigned sum from dropping below zero in cell 0. An empty
    // week list is ruled out by themed, as the modulo would divide by zero.
    ShowAtOwnSize(*stickers[i], sprites[(first + i + sprites.size() - 1) % sprites.size()]);
  }
  stickers.front()->SetActive(realIndex > 0);
}

}  // namespace radever
