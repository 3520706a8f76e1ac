#include "screens/game/UIMultiPair.h"

#include <algorithm>

#include "board/commands/PlayCommands.h"
#include "board/view/BoardOverlay.h"
#include "board/view/ImgTile.h"
#include "board/view/Tile.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/toolkit/Collider.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/UiTweens.h"
#include "ui/kit/Panels.h"
#include "ui/panels/IUIManager.h"

namespace radever {

void UIMultiPair::Init(TileData moved, std::vector<TileData> partners, std::span<const Vec2> tilesScreenPos,
                       float lossScale, Move applied) {
  selectedTile = moved;
  tilesCanPair = std::move(partners);
  move = applied;
  for (size_t i = 0; i < tiles.size(); ++i) {
    const bool shown = i < tilesScreenPos.size();
    tiles[i]->SetActive(shown);
    if (shown) overlay->Place(*tiles[i], moved.typeId, tilesScreenPos[i], lossScale);
  }
  BoardOverlay::Stack(tiles);
}

Task<> UIMultiPair::OnAnimationIn() {
  tween::Kill(imgBlocker);
  imgBlocker->SetColor(Color::Clear());
  tween::Fade(*imgBlocker, 0.5f, 0.5f);
  StartRoutine(AwaitChoice()).Forget();
  return {};
}

// A routine sees a press after the blocker has swallowed it, so the board never gets it too.
Task<> UIMultiPair::AwaitChoice() {
  co_await NextFrame();
  co_await WaitUntil([this] { return CurrentInput().pointerWentDown && UI().CurrentUIPanel() == this; });

  const Collider* hit = Collider::Raycast(Camera::ScreenToWorld(CurrentInput().pointer), MaskOf(Layer::Game));
  const Tile* chosen = hit ? hit->GetNode().Get<Tile>() : nullptr;
  if (!chosen || std::ranges::count(tilesCanPair, chosen->Data()) == 0) co_return OnESCClick();

  UI().Back();
  SendCommand<CmdTilesPaired>({.tile1 = selectedTile, .tile2 = chosen->Data(), .move = move});
}

void UIMultiPair::OnESCClick() {
  UI().Back();
  SendCommand<CmdMultiPairCancel>();
}

Draft MultiPairLayout() {
  constexpr int mostPartners = 4;
  const Draft root = kit::PanelRoot("UIMultiPair").With<Image>();
  auto& panel = root.Add<UIMultiPair>();
  const Draft overlay = Draft{"Overlay"}.With<BoardOverlay>().Bind(panel.overlay);
  for (int i = 0; i < mostPartners; ++i) overlay.Child(ImgTileLayout().Bind(panel.tiles));
  return root.Bind(panel.imgBlocker).Child(overlay);
}

}  // namespace radever
