/*
 * Shows one tile of the board and plays its animations. `Init` readies a pooled view and
 * subscribes it to the current font, and `OnRelease` takes that back, so each use needs both. The
 * sprites follow the font, the tint follows the collect goals, and both look up the type in
 * `data`. The animations work on `animRoot` and the two sprites and find each other's tweens by
 * these targets, which is how a new one stops the last.
 */
#include "board/view/Tile.h"

#include "board/IGameService.h"
#include "board/model/Move.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/toolkit/Collider.h"
#include "engine/toolkit/UiTweens.h"
#include "events/tour/ITreasureTourGamePlayService.h"
#include "events/tour/ITreasureTourService.h"
#include "player/themes/IThemeDataService.h"

namespace radever {

void Tile::Init(Vec2i cell, TileData tile) {
  // The data goes in first, because `UpdateColor` and `OnFontChange` below both read its type.
  data = tile;
  blocks = {};
  animRoot->SetLocalPosition(Vec3{});
  animRoot->SetRotation(0);
  UpdateColor();

  Node& node = GetNode();
  node.SetScale(1);
  node.SetRotation(0);
  SetPosition(cell);

  // Registering also calls `OnFontChange` at once, which gives the view the sprites of its new
  // type.
  themeDataService->CurrentFont().RegisterAndInvoke(this, &Tile::OnFontChange);
  SetCollider(true);
}

void Tile::OnRelease() {
  KillTweens();
  themeDataService->CurrentFont().UnRegister(this, &Tile::OnFontChange);
}

void Tile::OnFontChange() {
  srFont->SetSprite(themeDataService->GetTileFont(data.typeId));
  srBack->SetSprite(themeDataService->GetTileBack(data.typeId));
}

void Tile::SetPosition(Vec2i cell) { GetNode().SetAnchoredPosition(CellPosition(cell)); }

void Tile::UpdateColor() {
  const Color color = IsOpenGoal() ? ITreasureTourService::CollectModeColor() : Color::White();
  srFont->SetColor(color);
  srBack->SetColor(color);
}

bool Tile::IsOpenGoal() const {
  if (gameService->GameMode() != GameMode::Collect) return false;
  const auto& goals = tourGamePlayService->CollectGoalMap();
  const auto goal = goals.find(data.typeId);
  // A goal's pair counts as open while its first number is below the second: {2, 5} is open, {5,
  // 5} is not. A type without an entry is no goal.
  return goal != goals.end() && goal->second.first < goal->second.second;
}

void Tile::OnlyAllowDirection(Vec2i direction) {
  blocks = {.blockDragUp = direction != Direction::Up,
            .blockDragDown = direction != Direction::Down,
            .blockDragLeft = direction != Direction::Left,
            .blockDragRight = direction != Direction::Right};
}

void Tile::SetCollider(bool on) { collider->SetEnabled(on); }

void Tile::Shake() {
  // Completing matters for a tile that is still dropping in, which would otherwise hang above its cell.
  tween::Kill(animRoot, /*complete=*/true);
  // The curve begins and ends at 0, so the tile swings about 15 degrees one way (0.75 of 20), 12
  // the other, and comes to rest upright. The kill handler straightens it when another animation
  // cuts in halfway.
  tween::Rotate(*animRoot, 20, 0.3f).SetEase(shakeCurve).OnKill([this] {
    animRoot->SetScale(1);
    animRoot->SetRotation(0);
  });
}

void Tile::Pulse(Vec2i direction, Vec3 startPos, float time) {
  // This comes before the kill, so a call without time also leaves a running animation alone.
  if (time == 0) return;
  tween::Kill(animRoot);
  animRoot->SetPosition(startPos);
  // The start is a point of the world, but the moves are local and end at zero, so the node must
  // already stand in its cell. Having `animRoot` as its target lets a kill of that node stop the
  // whole sequence.
  Sequence{*this}
      .Append(tween::LocalMove(*animRoot, {}, time).SetEase(Ease::InQuad))
      .Append(tween::LocalMove(*animRoot, Vec2{direction} * 5.f, 0.3f).SetEase(pulseCurve))
      .SetTarget(*animRoot)
      .OnKill([this] { animRoot->SetLocalPosition(Vec3{}); });
}

void Tile::BeforeShow() {
  // Killing comes first: the kill handlers of `Shake` and `Pulse` reset `animRoot`, and that of
  // `Pulse` would undo the lift below.
  KillTweens();
  animRoot->SetLocalPosition(Vec2{0, CellSize});
  srFont->SetAlpha(0);
  srBack->SetAlpha(0);
}

void Tile::Show() {
  constexpr float duration = 0.2f;
  tween::LocalMove(*animRoot, {}, duration);
  tween::Fade(*srFont, 1, duration);
  tween::Fade(*srBack, 1, duration);
}

void Tile::KillTweens() {
  tween::Kill(animRoot);
  tween::Kill(srFont);
  tween::Kill(srBack);
}

Draft TileLayout() {
  constexpr Vec2 size{CellSize};
  const Draft root = Draft{"Tile"}.Size(size).Anchored(Anchor::BottomLeft).With<Collider>();
  auto& tile = root.Add<Tile>();
  tile.shakeCurve = {{0, 0}, {0.15f, 0.75f}, {0.42f, -0.6f}, {0.68f, 0.35f}, {0.87f, -0.12f}, {1, 0}};
  tile.pulseCurve = {{0, 0}, {0.2f, -1}, {0.55f, 0.6f}, {0.8f, -0.2f}, {1, 0}};
  // This node stands between the tile and its sprites, so an animation carries both sprites while
  // the collider stays on the cell.
  const Draft drawn = Draft{"AnimRoot"}
                          .Bind(tile.animRoot)
                          .Children({
                              Draft{"Back"}.With<SpriteRenderer>({.size = size}).Bind(tile.srBack),
                              Draft{"Font"}.With<SpriteRenderer>({.size = size}).Bind(tile.srFont),
                          });
  return root.Bind(tile.collider).Child(drawn).OnLayer(Layer::Game);
}

}  // namespace radever
