/*
 * Shows a tile's front over its back, with a highlight above both whose alpha is either set
 * outright or swung by an endless tween. That tween is ended before the pictures or the highlight
 * are set, so that it cannot go on writing over the new state.
 */
#include "board/view/ImgTile.h"

#include "board/view/Tile.h"
#include "engine/toolkit/CanvasGroup.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/UiTweens.h"
#include "ui/kit/Pictures.h"

namespace radever {

void ImgTile::Set(Sprite front, Sprite back) {
  tween::Kill(cgYellowMask);
  imgFront->SetSprite(std::move(front));
  imgBack->SetSprite(std::move(back));
}

void ImgTile::SetTileAlpha(float alpha) { cgTile->SetAlpha(alpha); }

void ImgTile::SetYellowMaskAlpha(float alpha) {
  tween::Kill(cgYellowMask);
  cgYellowMask->SetAlpha(alpha);
}

void ImgTile::AutoTwinkle() {
  SetYellowMaskAlpha(0);
  // Half a second up and half a second back down, so one swell lasts a second. It has no end of
  // its own.
  tween::Fade(*cgYellowMask, 1, 0.5f).SetLoops(Forever, Loop::Yoyo);
}

Draft ImgTileLayout() {
  constexpr Vec2 size{CellSize};
  const Draft root = Draft{"ImgTile"}.Size(size);
  auto& tile = root.Add<ImgTile>();
  return root.Children({
      Draft{"Tile"}
          .With<CanvasGroup>()
          .Bind(tile.cgTile)
          .Children({
              kit::Picture({}, size).Bind(tile.imgBack),
              kit::Picture({}, size).Bind(tile.imgFront),
          }),
      kit::Picture("tile_highlight", size).With<CanvasGroup>({.alpha = 0}).Bind(tile.cgYellowMask),
  });
}

}  // namespace radever
