/*
 * Shows what the model reports: it creates tile views when a board is built and animates pairs,
 * undo, shuffles and hints. The handlers share tileMap, which leads from a tile's unique id to its
 * view; a view leaves the map before it goes back to the pool. Cells turn into world positions
 * through the root node, whose size comes from the board and whose scale comes from FitRoot.
 * OnClearBoard ends the build and shuffle animations before it releases the views they move.
 */
#include "board/view/Board.h"

#include "board/IBoardDataService.h"
#include "board/view/BoardCross.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/UiTweens.h"
#include "events/tour/ITreasureTourGamePlayService.h"
#include "player/audio/IAudioService.h"
#include "player/particles/IParticleSystemService.h"
#include "player/vibration/IVibrateService.h"
#include "screens/game/UIGame.h"
#include "screens/game/UIHintLayer.h"
#include "screens/game/UIMultiPair.h"
#include "ui/panels/IUIService.h"

namespace radever {

namespace {

constexpr float MaxScale = 2;

// Changes z alone. A lower z stands in front, which is how one tile tops the pile in a shuffle.
void SetDepth(const Tile& view, float z) {
  Node& node = view.GetNode();
  node.SetLocalPosition(Vec3{Vec2{node.LocalPosition()}, z});
}

}  // namespace

// Looks at the direct children of the scene's root and no deeper, so the board has to sit on a top
// node.
Board* Board::Find() {
  for (const Node& top : Scene::Current().Root().Children()) {
    if (auto* board = top.Get<Board>()) return board;
  }
  return nullptr;
}

// CellPosition is measured from the minimum corner of the root's rectangle, so that corner is
// added before the change to world space.
Vec2 Board::CellCenter(Vec2i cell) const { return root->ToWorld().Point(root->LocalRect().min + CellPosition(cell)); }

Tile* Board::ViewOf(int uniqueId) const {
  const auto found = tileMap.find(uniqueId);
  return found == tileMap.end() ? nullptr : found->second;
}

void Board::OnCreate() {
  tilePool = {tileTemplate, *bin};
  linePool = {lineTemplate, *bin};

  // A handler with a parameter gives the event type by itself; one without a parameter needs it
  // spelled out.
  RegisterEvent(this, &Board::OnPointerDown);
  RegisterEvent(this, &Board::OnPointerDrag);
  RegisterEvent<PointerUpEvent>(this, &Board::OnPointerUp);
  RegisterEvent(this, &Board::OnBoardBuild);
  RegisterEvent<ClearBoardEvent>(this, &Board::OnClearBoard);
  RegisterEvent(this, &Board::OnUpdateTiles);
  RegisterEvent(this, &Board::OnTilesPaired);
  RegisterEvent(this, &Board::OnTilesPreClamped);
  RegisterEvent(this, &Board::OnStartMultiPair);
  RegisterEvent(this, &Board::OnHint);
  RegisterEvent<ShuffleEvent>(this, &Board::OnShuffle);
  RegisterEvent(this, &Board::OnUndo);
  RegisterEvent<UpdateColorEvent>(this, &Board::OnUpdateColor);
}

// The window may be resized at any time.
void Board::OnLateUpdate() {
  // The table is active from OnBoardBuild to OnClearBoard, so fitting is skipped while no board is
  // shown.
  if (table->IsActive()) FitRoot();
}

// Takes the largest scale at which the whole board fits, up to MaxScale. A root of 400 by 500
// units in a room of 600 by 1000 gives the ratios 1.5 and 2, so the scale is 1.5 and the table
// becomes 600 by 750.
void Board::FitRoot() {
  const Vec2 room = rootParent->Size() / root->Size();
  const float scale = std::min({room.x, room.y, MaxScale});
  const Vec2 size = root->Size() * scale;
  // Both values are compared because two boards can give one table size at different scales: 400
  // units at 1.5 and 300 units at 2 both make 600.
  if (size == table->Size() && scale == root->Scale().x) return;
  root->SetScale(scale);
  table->SetSize(size);
}

// The id must not be in tileMap yet, or the old view would lose its entry without being released;
// OnUndo checks this first.
Tile& Board::AddView(Vec2i cell, TileData tile) {
  Tile& view = tilePool.Get(*root);
  view.Init(cell, tile);
  tileMap[tile.uniqueId] = &view;
  return view;
}

// Leaves tileMap alone: OnClearBoard empties the map and OnTilesPaired erases the ids before the
// views get here.
void Board::ReleaseView(Tile& view) {
  view.OnRelease();
  tilePool.Release(view);
}

void Board::PlaceOnItsCell(Tile& view) const {
  view.SetPosition(boardDataService->GetPositionByUId(view.Data().uniqueId));
}

void Board::OnBoardBuild(const BoardBuildEvent& event) {
  tween::Kill(BuildAnimId);
  const BoardGrid& board = event.board;
  // The size is set before FitRoot, which divides by it.
  root->SetSize(Vec2{board.Columns(), board.Rows()} * CellSize);
  table->SetActive(true);
  FitRoot();

  std::vector<Tile*> tiles;
  for (int y = 0; y < board.Rows(); ++y) {
    for (int x = 0; x < board.Columns(); ++x) {
      if (board.HasTile({x, y})) tiles.push_back(&AddView({x, y}, board[{x, y}]));
    }
  }
  // The list is moved into the coroutine's own parameter, since the coroutine goes on after this
  // handler has returned.
  if (event.animated) BuildBoardAnim(std::move(tiles), event.delay).Forget();
}

Task<> Board::BuildBoardAnim(std::vector<Tile*> tiles, float delay) {
  // Lives as long as the coroutine, so input stays locked until the awaited sequence is over.
  const auto lock = uiService->GetLockInputScope();
  const Sequence sequence{*this};
  const size_t count = tiles.size();
  for (size_t i = 0; i < count; ++i) {
    // From two opposite corners, meeting in the middle after a second.
    const size_t turn = std::min(i, count - i);
    tiles[i]->BeforeShow();
    // With 40 tiles, tile 0 shows at 0 s, tile 10 at 0.5 s, tile 20 at 1 s and tile 30 at 0.5 s
    // again. The factor 2.f also keeps the division from being done in integers.
    sequence.InsertCallback(2.f * turn / count, [tile = tiles[i]] { tile->Show(); });
  }
  co_await sequence.PrependInterval(delay).SetId(BuildAnimId);
}

void Board::OnClearBoard() {
  // A build or a shuffle that went on would move views that by then show another board.
  tween::Kill(BuildAnimId);
  StopAllRoutines();
  // MoveAll gives its sequences this object as their id, so this ends a shuffle's movement.
  tween::Kill(this);

  cross->SetActive(false);
  table->SetActive(false);
  // A pair that is still spinning has already left the map, so it is not released a second time
  // here.
  for (const auto& [id, view] : std::exchange(tileMap, {})) ReleaseView(*view);
  // Drops a press in progress, whose pointers lead to views that have just been released.
  input = {};
}

void Board::OnUpdateTiles(const UpdateTilesEvent& event) {
  for (const TileData& tile : event.updatedTiles) {
    if (Tile* view = ViewOf(tile.uniqueId)) PlaceOnItsCell(*view);
  }
}

// A tile that merely moved still has its view and returns to its cell. A tile from an undone pair
// lost its entry in OnTilesPaired and gets a new view. Id 0 gets none.
void Board::OnUndo(const UndoTilesEvent& event) {
  for (const TileData& tile : event.updatedTiles) {
    if (Tile* view = ViewOf(tile.uniqueId)) {
      PlaceOnItsCell(*view);
    } else if (tile.uniqueId != 0) {
      AddView(boardDataService->GetPositionByUId(tile.uniqueId), tile);
    }
  }
}

void Board::OnUpdateColor() {
  for (const auto& [id, view] : tileMap) view->UpdateColor();
}

// Both tiles must still have a view, since `at` throws for an unknown id.
void Board::OnTilesPaired(const TilesPairedEvent& event) {
  Tile& first = *tileMap.at(event.tile1.uniqueId);
  Tile& second = *tileMap.at(event.tile2.uniqueId);
  for (Tile* view : {&first, &second}) {
    view->SetCollider(false);
    // Out of the map at once, so that a shuffle, a hint or a clear does not reach the view while
    // it spins away.
    tileMap.erase(view->Data().uniqueId);
    SetDepth(*view, -1);
    particleService->QueueParticle("flowers", view->GetNode().Position(), TileInterval());
  }
  // Kept for OnTilesPreClamped, which passes this point on and so relies on the pair's event
  // having come before.
  clampCenter = first.GetNode().Position();

  vibrateService->Vibrate(VibrateWhere::TilePaired);
  audioService->PlaySfx(AudioKey::tile_pair);
  SpinAway(first, second);
  FlashLine(clampCenter, second.GetNode().Position());
}

void Board::SpinAway(Tile& first, Tile& second) {
  constexpr float duration = 0.35f;
  const Sequence sequence{*this};
  for (const Tile* view : {&first, &second}) {
    sequence.Insert(0, tween::Scale(view->GetNode(), 0.f, duration).SetEase(Ease::Linear))
        .Insert(0, tween::Rotate(view->GetNode(), -180, duration).SetEase(Ease::Linear));
  }
  // The views are no longer in tileMap, so this callback is what brings them back to the pool. It
  // waits for the kill because the tweens use their nodes until then.
  sequence.SetId(PairAnimId).OnKill([this, &first, &second] {
    ReleaseView(first);
    ReleaseView(second);
  });
}

// Fades in for 0.2 s, holds for 0.2 s, then fades out while narrowing to nothing, 0.6 s in all.
// The width is a tenth of a cell in the world, so it follows the board's scale.
void Board::FlashLine(Vec2 from, Vec2 to) {
  constexpr float step = 0.2f;
  const float width = TileInterval() / 10;
  LineRenderer& line = linePool.Get(GetNode());
  line.SetPoints({from, to});
  line.SetWidth(width);
  line.SetAlpha(0);
  Sequence{*this}
      .Append(tween::Fade(line, 1, step).SetEase(Ease::InQuad))
      .AppendInterval(step)
      .Append(tween::Fade(line, 0, step))
      .Join(tween::Value(line, width, 0.f, step, [&line](float value) { line.SetWidth(value); }))
      .SetId(PairAnimId)
      .OnKill([this, &line] {
        // Emptied before it is pooled, so that its next use does not start with the old segment.
        line.SetPoints({});
        linePool.Release(line);
      });
}

void Board::OnTilesPreClamped(const TilesPreClampedEvent& event) {
  SendEvent(TilesClampedEvent{event.tile1, event.tile2, clampCenter});
}

void Board::OnStartMultiPair(const StartMultiPairEvent& event) {
  std::vector<Vec2> screenPoints;
  screenPoints.reserve(event.tilesCanPair.size());
  for (const TileData& partner : event.tilesCanPair) {
    screenPoints.push_back(Camera::WorldToScreen(tileMap.at(partner.uniqueId)->GetNode().Position()));
  }
  // Everything is captured by value, so the callback does not depend on this handler's locals or
  // on the event still being there when it runs.
  uiService->ShowUI<UIMultiPair>([event, screenPoints, scale = root->WorldScale().x](UIMultiPair& panel) {
    panel.Init(event.tileData, event.tilesCanPair, screenPoints, scale, event.move);
  });
}

void Board::OnHint(const HintEvent& event) {
  const Vec2i slide = event.move.Target() - event.move.from;
  if (event.firstRun) {
    // The order of these loops matters: all tiles first get the zero direction, then the movers
    // get the hint's own. The sign turns a slide of (3, 0) into the direction (1, 0).
    for (const auto& [id, view] : tileMap) view->OnlyAllowDirection({});
    for (const TileData& tile : event.tilesForMoving) tileMap.at(tile.uniqueId)->OnlyAllowDirection(glm::sign(slide));
  }

  // Gives a tile's present place and the place `offset` cells further on. Tiles for pairing are
  // passed a zero offset, so both places are the same.
  const auto onScreen = [this](TileData tile, Vec2i offset) {
    const Vec2i cell = boardDataService->GetPositionByUId(tile.uniqueId);
    return UIHintLayer::HintedTile{tile.typeId, Camera::WorldToScreen(CellCenter(cell)),
                                   Camera::WorldToScreen(CellCenter(cell + offset))};
  };
  // A hint must name at least one tile to move, because `at(0)` throws on an empty list.
  UIHintLayer::Hint hint{.hintType = event.hintType,
                         .canRayCastTiles = {tileMap.at(event.tilesForMoving.at(0).uniqueId)},
                         .lossScale = root->WorldScale().x,
                         .wrongTileClick = event.wrongTileClick,
                         .firstRun = event.firstRun};
  for (const TileData& tile : event.tilesForMoving) hint.moving.push_back(onScreen(tile, slide));
  for (const TileData& tile : event.tilesForPairing) {
    hint.pairing.push_back(onScreen(tile, {}));
    // Depends on the order of the HintType values: for those before DragHorizontal the partners
    // can be touched as well as the moving tile.
    if (event.hintType < HintType::DragHorizontal) hint.canRayCastTiles.emplace_back(tileMap.at(tile.uniqueId));
  }

  // Without an open game screen the hint gets sorting order 1.
  const UIGame* screen = uiService->GetUI<UIGame>();
  uiService->ShowUIUnmanagable<UIHintLayer>([hint](UIHintLayer& layer) { layer.Init(hint); },
                                            {.sortingOrder = (screen ? screen->OrderInLayer() : 0) + 1});
}

Task<> Board::ShuffleAsync() {
  const auto lock = uiService->GetLockInputScope();
  // One tile tops the pile, so that its face stays the same while the others arrive and leave.
  Tile* top = tileMap.empty() ? nullptr : tileMap.begin()->second;
  if (top) SetDepth(*top, -0.1f);

  audioService->PlaySfx(AudioKey::shuffle_out);
  // Half the root's size is the middle of the board, measured from the same corner as
  // CellPosition.
  co_await MoveAll([this](int) { return root->Size() / 2.f; }, Ease::InBack);
  co_await Delay(200ms);
  audioService->PlaySfx(AudioKey::shuffle_in);
  // The destinations are read from the model by id at this point, when the pile has already
  // formed.
  co_await MoveAll([this](int id) { return CellPosition(boardDataService->GetPositionByUId(id)); }, Ease::OutBack);
  // OnClearBoard stops this routine, so `top` is not used after a clear has released its view.
  if (top) SetDepth(*top, 0);
}

// Asks for each destination once, while the sequence is being built, and starts all moves at time
// 0 so that they run together for 0.6 s.
Tween Board::MoveAll(const std::function<Vec2(int uniqueId)>& destination, Ease ease) {
  const Sequence sequence{*this};
  for (const auto& [id, view] : tileMap) {
    sequence.Insert(0, tween::AnchoredMove(view->GetNode(), destination(id), 0.6f).SetEase(ease));
  }
  return sequence.SetId(this);
}

}  // namespace radever
