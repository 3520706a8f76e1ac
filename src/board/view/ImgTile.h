#pragma once

#include "engine/scene/Draft.h"

namespace radever {

class CanvasGroup;
class Image;
class Sprite;

/// The picture of a tile for use on a panel, under a golden highlight that shows with or without it.
class ImgTile final : public Component {
 public:
  void Set(Sprite front, Sprite back);
  void SetTileAlpha(float alpha);
  void SetYellowMaskAlpha(float alpha);
  /// The highlight swells and fades until the next `Set` or `SetYellowMaskAlpha`.
  void AutoTwinkle();

  Image* imgBack = nullptr;
  Image* imgFront = nullptr;
  CanvasGroup* cgTile = nullptr;
  CanvasGroup* cgYellowMask = nullptr;
};

/// 100 units each way, with the highlight off. It takes no presses.
Draft ImgTileLayout();

}  // namespace radever
