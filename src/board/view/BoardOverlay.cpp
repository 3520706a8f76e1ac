/*
 * Keeps its node at the place and scale of the board's root, so that pictures put under it from
 * screen points match the real tiles. Without a board in the scene it stays where it is.
 */
#include "board/view/BoardOverlay.h"

#include <algorithm>

#include "board/view/Board.h"
#include "board/view/ImgTile.h"
#include "engine/render/Camera.h"
#include "player/themes/IThemeDataService.h"

namespace radever {

void BoardOverlay::OnCreate() {
  if (const Board* board = Board::Find()) boardRoot = board->root;
}

void BoardOverlay::Follow() {
  if (!boardRoot) return;
  Node& node = GetNode();
  const Node& panel = *node.Parent();
  const Vec2 position = panel.WorldToLocal(boardRoot->Position());
  // Dividing by the panel's world scale cancels what the node inherits from it.
  const Vec2 scale = boardRoot->WorldScale() / panel.WorldScale();
  if (position != Vec2{node.LocalPosition()}) node.SetLocalPosition(position);
  if (scale != node.Scale()) node.SetScale(scale);
}

Vec2 BoardOverlay::ToLocal(Vec2 screenPoint) {
  // Aligned first, so that the conversion does not use a place from before a resize.
  Follow();
  return GetNode().WorldToLocal(Camera::ScreenToWorld(screenPoint));
}

void BoardOverlay::Place(ImgTile& tile, int typeId, Vec2 screenPoint, float lossScale) {
  const auto& theme = GetService<IThemeDataService>();
  tile.Set(theme.GetTileFont(typeId), theme.GetTileBack(typeId));
  tile.SetYellowMaskAlpha(0);
  tile.GetNode().SetLocalPosition(ToLocal(screenPoint));
  // A lossScale of 1.5 under an overlay of world scale 3 gives a local scale of 0.5.
  tile.GetNode().SetScale(lossScale / GetNode().WorldScale().x);
}

void BoardOverlay::Stack(std::vector<ImgTile*> tiles) {
  std::ranges::sort(tiles, {}, [](const ImgTile* tile) {
    const Vec3 position = tile->GetNode().LocalPosition();
    // Rounding y lets tiles of one row compare equal despite tiny differences, so that x decides.
    return std::pair{-RoundToInt(position.y), position.x};
  });
  for (const ImgTile* tile : tiles) tile->GetNode().SetAsLastSibling();
}

}  // namespace radever
