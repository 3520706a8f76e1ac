#include "screens/game/UIHintLayer.h"

#include "board/view/BoardOverlay.h"
#include "board/view/GameScreenMetrics.h"
#include "board/view/ImgTile.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "ui/kit/Kit.h"

namespace radever {

Draft HintLayerLayout() {
  const Draft root = kit::PanelRoot("UIHintLayer");
  auto& layer = root.Add<UIHintLayer>();
  layer.tileTemplate = ImgTileLayout;

  // Over the score plate, so that it hides no tile.
  const Draft words =
      kit::Plate("bubble", {744, 196})
          .Anchored(Anchor::Top)
          .At(0, -game_screen::TopBarHeight / 2 - 4)
          .Bind(layer.babyHint)
          .Child(kit::DynamicLabel({.size = 40, .colorTags = true}).Stretch({36, 16, 36, 24}).Bind(layer.txtHint));

  return root.Children({
      kit::Dimmer().Bind(layer.imgBlocker),
      Draft{"Overlay"}.With<BoardOverlay>().Bind(layer.overlay),
      kit::SafeBody().Child(words),
      kit::Picture("finger").Pivot({0.34f, 0.94f}).Bind(layer.finger),
  });
}

}  // namespace radever
