#pragma once

#include <span>
#include <vector>

#include "board/model/Move.h"
#include "ui/panels/AbstractUIPanel.h"

namespace radever {

class BoardOverlay;
class Image;
class ImgTile;

/// Dims all but the partners of a move and waits for one press: on a partner it pairs, anywhere else it takes the move
/// back.
class UIMultiPair final : public AbstractUIPanel {
 public:
  /// `lossScale` is the world scale of a board tile.
  void Init(TileData moved, std::vector<TileData> partners, std::span<const Vec2> tilesScreenPos, float lossScale,
            Move applied);
  void OnESCClick() override;

  Image* imgBlocker = nullptr;
  BoardOverlay* overlay = nullptr;
  std::vector<ImgTile*> tiles;

 private:
  Task<> OnAnimationIn() override;
  Task<> OnAnimationOut() override { return {}; }
  Task<> AwaitChoice();

  TileData selectedTile;
  std::vector<TileData> tilesCanPair;
  Move move;
};

}  // namespace radever
