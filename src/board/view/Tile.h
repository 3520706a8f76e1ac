#pragma once

#include "board/model/TileData.h"
#include "engine/scene/Draft.h"
#include "engine/toolkit/Pointer.h"
#include "engine/tween/Ease.h"
#include "framework/GameComponent.h"

namespace radever {

class Collider;
class IGameService;
class IThemeDataService;
class ITreasureTourGamePlayService;
class SpriteRenderer;

/// The side of a cell, and of a tile, in the units of the board's root.
inline constexpr float CellSize = 100;
/// The middle of a cell, from the root's lower left corner.
inline Vec2 CellPosition(Vec2 cell) { return (cell + 0.5f) * CellSize; }

/// The directions in which the tutorial does not let a tile be dragged.
struct DragBlocks {
  bool blockDragUp = false;
  bool blockDragDown = false;
  bool blockDragLeft = false;
  bool blockDragRight = false;
};

// What a tile tells the board about the finger.
struct PointerDownEvent {
  TileData data;
  PointerEvent eventData;
};

struct DragEvent {
  PointerEvent eventData;
  bool blockUp = false;
  bool blockDown = false;
  bool blockLeft = false;
  bool blockRight = false;
};

struct PointerUpEvent {};

/// One tile on the board, drawn from the current tile set. Its own animations move only `animRoot`, so its node stays
/// where the board has put it.
class Tile final : public GameComponent, public PressHandler, public DragHandler {
 public:
  /// Makes a pooled view show a tile in a cell, upright and touchable whatever it went through before.
  void Init(Vec2i cell, TileData tile);
  void OnRelease();

  TileData Data() const { return data; }
  void SetPosition(Vec2i cell);
  /// Tints it while its face counts toward an open collect goal.
  void UpdateColor();
  /// Closes every other drag direction until the next `Init`; a zero direction closes all four.
  void OnlyAllowDirection(Vec2i direction);
  void SetCollider(bool on);

  void Shake();
  /// Springs back to its cell from the point of the world where it was dropped. Does nothing without time.
  void Pulse(Vec2i direction, Vec3 startPos, float time);
  /// Lifts it and makes it transparent, for `Show` to drop it in.
  void BeforeShow();
  void Show();

  Node* animRoot = nullptr;
  SpriteRenderer* srFont = nullptr;
  SpriteRenderer* srBack = nullptr;
  Collider* collider = nullptr;
  Curve shakeCurve, pulseCurve;

 private:
  void OnPointerDown(const PointerEvent& pointer) override { SendEvent(PointerDownEvent{data, pointer}); }
  void OnDrag(const PointerEvent& pointer) override {
    SendEvent(
        DragEvent{pointer, blocks.blockDragUp, blocks.blockDragDown, blocks.blockDragLeft, blocks.blockDragRight});
  }
  void OnPointerUp(const PointerEvent&) override { SendEvent(PointerUpEvent{}); }
  /// Just enough for the tremor of a tap.
  float DragThreshold() const override { return 6; }

  void OnFontChange();
  bool IsOpenGoal() const;
  void KillTweens();

  TileData data;
  DragBlocks blocks;
  ServiceRef<IThemeDataService> themeDataService{this};
  ServiceRef<ITreasureTourGamePlayService> tourGamePlayService{this};
  ServiceRef<IGameService> gameService{this};
};

Draft TileLayout();

}  // namespace radever
