/*
 * Turns a press into a move or click request. Pointer down fills `input`, each drag chooses a
 * direction and slides the tile with the run it pushes, and pointer up puts the views back and
 * sends the command. The three handlers share `input`, where a null selectedTile means that no
 * press is in progress. Sliding moves views alone; a request that is refused is answered with an
 * animation and CmdInvalidMove.
 */
#include "board/view/Board.h"

#include "board/IBoardDataService.h"
#include "board/IGameService.h"
#include "board/commands/PlayCommands.h"
#include "board/view/BoardCross.h"
#include "engine/render/Camera.h"
#include "ui/panels/IUIService.h"

namespace radever {

namespace {

// Cuts off movement towards a blocked side and keeps the rest: with blockRight, a delta of (2, 1)
// becomes (0, 1).
Vec2 HandleBlock(Vec2 delta, const DragEvent& drag) {
  if (drag.blockUp) delta.y = std::min(delta.y, 0.f);
  if (drag.blockDown) delta.y = std::max(delta.y, 0.f);
  if (drag.blockLeft) delta.x = std::max(delta.x, 0.f);
  if (drag.blockRight) delta.x = std::min(delta.x, 0.f);
  return delta;
}

// A tie goes to the vertical, and a zero delta gives Down.
Vec2i DominantDirection(Vec2 delta) {
  if (std::abs(delta.x) > std::abs(delta.y)) return delta.x > 0 ? Direction::Right : Direction::Left;
  return delta.y > 0 ? Direction::Up : Direction::Down;
}

}  // namespace

void Board::OnPointerDown(const PointerDownEvent& event) {
  // A second press is ignored until the first has ended.
  if (input.selectedTile) return;
  // Fields not named here return to their defaults, so each press starts without a direction or a
  // run.
  input = {.selectedTile = ViewOf(event.data.uniqueId),
           .startPos = boardDataService->GetPositionByUId(event.data.uniqueId),
           .originalMouseWorldPosition = Camera::ScreenToWorld(event.eventData.position)};
}

void Board::OnPointerDrag(const DragEvent& event) {
  if (!input.selectedTile) return;
  const Vec2 travel = Vec2{Camera::ScreenToWorld(event.eventData.position)} - input.originalMouseWorldPosition;
  const Vec2 delta = HandleBlock(travel / TileInterval(), event);
  TryUpdateDirection(delta);
  // Just the part of the movement along the chosen direction counts. To the right with a
  // maxDistance of 2, a delta of (2.6, 0.4) slides 2 cells and one of (-1, 0) slides none.
  SlideRun(std::clamp(glm::dot(delta, Vec2{input.direction}), 0.f, static_cast<float>(input.maxDistance)));

  // Stays set when the tile comes back to its cell, so the release then counts as a move and not
  // as a click.
  if (input.cellsMoved > 0) input.dragging = true;
  if (input.dragging) cross->SetCross(CellCenter(input.startPos + input.direction * input.GetMoveCount()));
}

// Within a cell of the press the finger may still change its mind; further out it can only turn back.
std::optional<Vec2i> Board::CanChangeDirection(Vec2 delta) const {
  const Vec2i candidate = DominantDirection(delta);
  // The first direction is taken even if it has no room; maxDistance is then 0 and the tile stays
  // where it is.
  if (input.direction == Vec2i{}) return candidate;
  if (candidate == input.direction) return std::nullopt;
  // With the direction Right, a delta of (0.3, 0.6) may switch to Up if there is room, while (1.2,
  // 1.5) is more than a cell long and keeps Right.
  if (glm::length(delta) < 1 && boardDataService->GetMaxDistance(input.startPos, candidate) > 0) return candidate;
  if (glm::dot(delta, Vec2{input.direction}) < 0) return -input.direction;
  return std::nullopt;
}

void Board::TryUpdateDirection(Vec2 delta) {
  const std::optional<Vec2i> direction = CanChangeDirection(delta);
  if (!direction) return;

  // Must come before the fields change: it returns the old run to its cells while otherTiles and
  // direction still describe it.
  SlideRun(0);
  input.direction = *direction;
  input.maxDistance = boardDataService->GetMaxDistance(input.startPos, *direction);
  input.otherTiles.clear();
  const std::vector<TileData> run = boardDataService->CollectNumbersInDirection(input.startPos, *direction);
  // The run begins with the selected tile itself, which is skipped.
  for (const TileData& tile : run | std::views::drop(1)) input.otherTiles.push_back(tileMap.at(tile.uniqueId));
}

void Board::SlideRun(float cells) {
  input.cellsMoved = cells;
  input.selectedTile->GetNode().SetAnchoredPosition(CellPosition(Vec2{input.startPos} + Vec2{input.direction} * cells));
  UpdateOtherTiles();
}

void Board::UpdateOtherTiles() const {
  const Vec2 step = Vec2{input.direction} * CellSize;
  Vec2 position = input.selectedTile->GetNode().AnchoredPosition();
  // Each pushed tile stands one cell beyond the one before it, so the run closes up against the
  // selected tile.
  for (const Tile* pushed : input.otherTiles) pushed->GetNode().SetAnchoredPosition(position += step);
}

void Board::OnPointerUp() {
  if (!input.selectedTile) return;
  const InputWrapper press = EndPress();
  // A dialog may have opened under the finger; the next press must start clean.
  if (uiService->IsLockInput()) return;

  const TileData tile = press.selectedTile->Data();
  if (press.dragging) {
    if (SendCommand<CmdMoveTileRequest>({tile, {press.startPos, press.direction, press.GetMoveCount()}})) return;
    MoveRequestFailed(press);
  } else {
    if (SendCommand<CmdClickRequest>({tile, {.from = press.startPos}})) return;
    ClickRequestFailed(press);
  }
  SendCommand<CmdInvalidMove>();
}

// The run goes back to its cells; if the move is made, its events take the tiles from there within the same frame.
Board::InputWrapper Board::EndPress() {
  // Copied before SlideRun sets cellsMoved to 0, since the caller still needs the distance.
  const InputWrapper press = input;
  SlideRun(0);
  cross->SetActive(false);
  input = {};
  return press;
}

void Board::ClickRequestFailed(const InputWrapper& press) {
  if (IsTutorial()) return;
  for (const auto& [id, view] : tileMap) {
    if (view->Data().typeId == press.selectedTile->Data().typeId) view->Shake();
  }
}

void Board::MoveRequestFailed(const InputWrapper& press) {
  // Grows by 0.05 s a cell within limits: 1 cell gives 0.1 s, 4 cells give 0.2 s and 8 cells give
  // 0.25 s.
  const float time = IsTutorial() ? 0 : std::clamp(press.GetMoveCount() * 0.05f, 0.1f, 0.25f);
  const Vec3 dropped{Vec2{press.direction} * press.cellsMoved * TileInterval(), 0};
  // EndPress has already put the views back, so the dragged distance is added again to find where
  // the finger left them.
  const auto springBack = [&](Tile* view) { view->Pulse(press.direction, view->GetNode().Position() + dropped, time); };
  springBack(press.selectedTile);
  std::ranges::for_each(press.otherTiles, springBack);
}

bool Board::IsTutorial() const { return gameService->GameMode() == GameMode::FirstRun; }

}  // namespace radever
